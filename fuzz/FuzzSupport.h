#pragma once

#include "ContentFolder.h"
#include "engine/Registry.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fuzz {

// The input as text.
inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The parts of text between lines holding only "---", at most limit of them.
std::vector<std::string_view> splitParts(std::string_view text, std::size_t limit);

// Every behaviour class of the engine and the game, as the game registers them.
const engine::Registry& gameRegistry();

// A content folder, kept for the whole run, that loads cleanly with gameRegistry(): a sprite
// sheet, a sound, two tilesets and a template, for fuzzed files to name.
const ContentFolder& baseContent();

// Fault lines and store messages would drown libFuzzer's own output; they are not what is
// being tested.
void silenceStandardError();

} // namespace fuzz
