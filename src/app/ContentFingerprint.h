#pragma once

#include <cstdint>
#include <filesystem>

namespace app {

// A hash of every file under the content folder, its path relative to the folder and its
// bytes, in a fixed order: two folders match only if they hold the same files.
std::uint64_t contentFingerprint(const std::filesystem::path& folder);

} // namespace app
