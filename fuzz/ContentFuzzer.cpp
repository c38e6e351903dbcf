// Object descriptions and templates: the input is up to eight template files, separated by
// lines of "---", loaded with every class of the engine and the game beside a small clean
// folder. Faults are fine; a crash, a leak or undefined behaviour is not.
#include "FuzzSupport.h"
#include "engine/content/ContentLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ContentFolder& folder = fuzz::baseContent();
    std::error_code error;
    for (std::size_t i = 0; i < 8; ++i) {
        std::filesystem::remove(folder.path() / "templates" / ("T" + std::to_string(i) + ".json"),
                                error);
    }
    const auto parts = fuzz::splitParts(fuzz::textOf(data, size), 8);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        folder.write("templates/T" + std::to_string(i) + ".json", std::string(parts[i]));
    }
    engine::Content content;
    engine::loadContent(folder.root(), fuzz::gameRegistry(), content);
    return 0;
}
