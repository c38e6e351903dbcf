/*
 * Supplies what the fuzz targets share: a splitter for inputs, a way to quiet standard error, and
 * a registry and content folder each built on first use and reused for later inputs.
 */
#include "FuzzSupport.h"

#include "engine/EngineBehaviours.h"
#include "game/GameBehaviours.h"

#include <fstream>
#include <iostream>

namespace fuzz {

std::vector<std::string_view> splitParts(std::string_view text, std::size_t limit) {
    std::vector<std::string_view> parts;
    // Leaves room for the remainder: with a limit of 8 there are at most seven cuts, and later
    // separators stay in the last part. Empty text still gives one empty part. The parts are views
    // into the caller's text, which must outlive them.
    while (parts.size() + 1 < limit) {
        const auto cut = text.find("\n---\n");
        if (cut == std::string_view::npos) {
            break;
        }
        parts.push_back(text.substr(0, cut));
        text.remove_prefix(cut + 5);
    }
    parts.push_back(text);
    return parts;
}

const engine::Registry& gameRegistry() {
    static const engine::Registry registry = [] {
        engine::Registry r;
        engine::registerEngineBehaviours(r);
        game::registerGameBehaviours(r);
        return r;
    }();
    return registry;
}

const ContentFolder& baseContent() {
    static const ContentFolder folder;
    // The flag's initializer writes the files only once, however many inputs follow.
    static const bool written = [] {
        folder.writePngHeader("sprites/ships.png", 32, 16);
        folder.write("sprites/ships.json",
                     R"({"image": "ships.png", "frames": {"ship": {"rect": [0, 0, 16, 16]}}})");
        folder.writeWav("sounds/Shot.wav", 8000, 800);
        folder.write("templates/Boom.json", R"({"name": "Boom"})");
        for (const std::string name : {"terrain", "clouds"}) {
            folder.writePngHeader("tiles/" + name + ".png", 64, 16);
            folder.write(
                "tiles/" + name + ".tsj",
                R"({"columns": 4, "tilecount": 4, "tilewidth": 16, "tileheight": 16, "image": ")" +
                    name + R"(.png"})");
        }
        return true;
    }();
    (void)written;
    return folder;
}

void silenceStandardError() {
    // Static because cerr keeps using this buffer after the function returns.
    static std::ofstream nowhere("/dev/null");
    std::cerr.rdbuf(nowhere.rdbuf());
}

} // namespace fuzz
