#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Replaces path with bytes so that a write cut short leaves the previous file whole: a
// temporary file beside it, forced to the disk, then renamed over it. False with error set to
// one line naming the file when it fails; the previous file is then untouched.
bool replaceFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           std::string& error);

} // namespace engine
