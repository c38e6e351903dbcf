// Sounds as loading reads their headers and the content check decodes them.
#include "FuzzSupport.h"
#include "engine/sdl/MediaDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::wavDecodeFault(fuzz::textOf(data, size));
    return 0;
}
