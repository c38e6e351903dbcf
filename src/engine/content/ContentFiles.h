#pragma once

#include <filesystem>
#include <vector>

namespace engine {

// The files with this extension (".json") in folder, sorted so that faults come in a stable
// order; with recursive also in its subfolders. A missing folder has none.
std::vector<std::filesystem::path> listContentFiles(const std::filesystem::path& folder,
                                                    const char* extension, bool recursive);

} // namespace engine
