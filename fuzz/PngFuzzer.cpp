// Pictures as the content check decodes them: header limits, chunks and CRCs, then the image.
#include "FuzzSupport.h"
#include "engine/sdl/MediaDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::pngDecodeFault(fuzz::textOf(data, size));
    return 0;
}
