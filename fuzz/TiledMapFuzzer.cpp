// Tiled stage maps: the input is one map beside two tilesets and a template it may place.
#include "FuzzSupport.h"
#include "engine/EngineBehaviours.h"
#include "engine/content/ContentLoader.h"
#include "game/GameBehaviours.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::Registry registry = [] {
        engine::Registry r;
        engine::registerEngineBehaviours(r);
        game::registerGameBehaviours(r);
        return r;
    }();
    static const auto root = [] {
        auto folder = fuzz::freshFolder("map");
        fuzz::writeBaseContent(folder);
        return folder;
    }();
    fuzz::writeFile(root / "stages/Stage1.tmj", fuzz::textOf(data, size));
    engine::Content content;
    engine::loadContent(root.string(), registry, content);
    return 0;
}
