#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Replaces path with bytes so that a write cut short, or a power cut after it, leaves one whole
// file: a new temporary file beside it, forced to the disk, renamed over it, then the folder
// forced to the disk. False with error set to one line naming the file when it fails; the line
// says whether the previous file was kept or replaced without its folder synced.
bool replaceFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           std::string& error);

} // namespace engine
