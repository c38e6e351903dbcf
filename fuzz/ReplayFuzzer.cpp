// Replay files: parsed, and what parses is written again and must parse again.
#include "FuzzSupport.h"
#include "replay/ReplayFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const replay::ReplayParse parsed = replay::parseReplay({data, size});
    if (!parsed.replay) {
        return 0;
    }
    const std::vector<std::uint8_t> again = replay::encodeReplay(*parsed.replay);
    if (!replay::parseReplay(again).replay) {
        std::abort();
    }
    return 0;
}
