// Ogg Vorbis tunes as loading reads their first and last pages; what those accept is decoded as
// the content check decodes it. A length that loading accepts is always within the limit.
#include "FuzzSupport.h"
#include "engine/content/BinaryHeaders.h"
#include "engine/content/ContentLimits.h"
#include "engine/sdl/MediaDecoder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string reason;
    const auto seconds = engine::oggSecondsOf(fuzz::textOf(data, size), reason);
    if (!seconds) {
        return 0;
    }
    if (!(*seconds >= 0 && *seconds <= engine::ContentLimits::MaxSoundSeconds)) {
        std::abort();
    }
    engine::oggDecodeFault(fuzz::textOf(data, size));
    return 0;
}
