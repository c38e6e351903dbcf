#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Replaces path with bytes so that a write cut short, or a power cut after it, leaves one whole
// file: a new temporary file beside it, forced to the disk, renamed over it, then the folder
// forced to the disk. Each save has a temporary of its own (the process and a count in its
// name), so two processes saving the same file never remove each other's. False with error
// set to one line naming the file when it fails; the line says whether the previous file was
// kept or replaced without its folder synced.
bool replaceFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           std::string& error);

// Whether candidate's name is that of a temporary a save of path makes (or made before a kill
// cut it short), in the same folder.
bool isTemporaryOf(const std::filesystem::path& candidate, const std::filesystem::path& path);

} // namespace engine
