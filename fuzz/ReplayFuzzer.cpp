// Replay files: parsed as they come and again with their checksum made right (or nearly every
// input would stop at the checksum and never reach the start or the frames); what parses is
// written again and must parse again.
#include "FuzzSupport.h"
#include "replay/ReplayFile.h"

#include <cstdlib>

namespace {

void roundTrip(std::span<const std::uint8_t> bytes) {
    const replay::ReplayParse parsed = replay::parseReplay(bytes);
    if (!parsed.replay) {
        return;
    }
    const std::vector<std::uint8_t> again = replay::encodeReplay(*parsed.replay);
    if (!replay::parseReplay(again).replay) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    roundTrip({data, size});
    std::vector<std::uint8_t> sealed(data, data + size);
    replay::resealReplay(sealed);
    roundTrip(sealed);
    return 0;
}
