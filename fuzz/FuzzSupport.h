#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The input as text.
inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process's own under the temporary directory, emptied on each call.
std::filesystem::path freshFolder(const std::string& name);

void writeFile(const std::filesystem::path& file, std::string_view bytes);

// The parts of text between lines holding only "---", at most limit of them.
std::vector<std::string_view> splitParts(std::string_view text, std::size_t limit);

// A content folder that loads cleanly with the engine's and the game's classes: a sprite
// sheet, a sound, two tilesets and a template, for fuzzed files to name.
void writeBaseContent(const std::filesystem::path& root);

// Fault lines and store messages would drown libFuzzer's own output; they are not what is
// being tested.
void silenceStandardError();

} // namespace fuzz
