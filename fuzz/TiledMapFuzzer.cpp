// Tiled stage maps: the input is one map beside two tilesets and a template it may place.
#include "FuzzSupport.h"
#include "engine/content/ContentLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ContentFolder& folder = fuzz::baseContent();
    folder.write("stages/Stage1.tmj", std::string(fuzz::textOf(data, size)));
    engine::Content content;
    engine::loadContent(folder.root(), fuzz::gameRegistry(), content);
    return 0;
}
