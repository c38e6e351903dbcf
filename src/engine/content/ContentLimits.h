#pragma once

#include "engine/NumberText.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// Bounds on what a content folder may hold, each far beyond anything the game's own content
// needs, so that a broken or hostile file is refused with a fault instead of exhausting the
// stack or the memory.
struct ContentLimits {
    static constexpr std::size_t MaxFileBytes = std::size_t{64} << 20;
    // A picture or a sound read whole: a ten-minute stereo track at 48 kHz in 32-bit samples
    // fits well inside.
    static constexpr std::size_t MaxMediaBytes = std::size_t{512} << 20;
    // Arrays and objects inside one another in one JSON file.
    static constexpr std::size_t MaxJsonNesting = 128;
    // Levels of objects below a template's or scene's root, copies of templates included.
    static constexpr std::size_t MaxObjectDepth = 32;
    // Templates whose building needs the next one built first.
    static constexpr std::size_t MaxTemplateChain = 16;
    // Values in one JSON file (elements of arrays and members of objects), counted before it
    // is parsed, so that no parse builds more: a file of a million empty lists would take a
    // gigabyte as values.
    static constexpr std::size_t MaxJsonValues = std::size_t{1} << 20;
    // Objects once every copy of a template is expanded, checked before each copy is made:
    // the game's largest template holds 26, its largest scene 50 and its largest map 218.
    static constexpr std::size_t MaxTemplateObjects = 1000;
    static constexpr std::size_t MaxSceneObjects = 2000;
    static constexpr std::size_t MaxMapObjects = 4000;
    // Tiles of one map layer, checked before its data is read: 64 x 4096, forty times the
    // game's own 21 x 307.
    static constexpr std::size_t MaxLayerTiles = std::size_t{1} << 18;
    // A sprite sheet or font picture; the decoded picture is then at most 64 MiB.
    static constexpr int MaxImageSide = 4096;
    static constexpr float MaxSoundSeconds = 600;
    // Twice the game's own frame rate: a faster animation would skip frames anyway.
    static constexpr float MaxAnimationFps = 120;

    // Why a sound of this length is refused, or nothing.
    static std::optional<std::string> soundLengthFault(double seconds) {
        if (seconds <= MaxSoundSeconds) {
            return std::nullopt;
        }
        // Whole seconds however long: a header may claim any length.
        return "lasts " + numberText(std::floor(seconds)) + " seconds, more than 600 (ten minutes)";
    }
};

} // namespace engine
