// Object descriptions and templates: the input is up to eight template files, separated by
// lines of "---", loaded with every class of the engine and the game beside a small clean
// folder. Faults are fine; a crash, a leak or undefined behaviour is not.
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
        auto folder = fuzz::freshFolder("content");
        fuzz::writeBaseContent(folder);
        return folder;
    }();
    std::error_code error;
    for (std::size_t i = 0; i < 8; ++i) {
        std::filesystem::remove(root / "templates" / ("T" + std::to_string(i) + ".json"), error);
    }
    const auto parts = fuzz::splitParts(fuzz::textOf(data, size), 8);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        fuzz::writeFile(root / "templates" / ("T" + std::to_string(i) + ".json"), parts[i]);
    }
    engine::Content content;
    engine::loadContent(root.string(), registry, content);
    return 0;
}
