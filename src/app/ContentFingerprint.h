#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace app {

// Whether a file of the content (its path under the content folder, with '/') is one only the
// map editor or a reader uses, which the game never opens and an install leaves out.
bool isEditorOnlyContent(std::string_view relative);

// A hash of every file under the content folder that the game may open, its path relative to
// the folder and its bytes, in a fixed order: two folders match only if they hold the same
// such files, whether editor-only files were installed with them or not.
std::uint64_t contentFingerprint(const std::filesystem::path& folder);

} // namespace app
