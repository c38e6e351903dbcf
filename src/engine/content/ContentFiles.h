#pragma once

#include "engine/content/ContentSession.h"

#include <filesystem>
#include <vector>

namespace engine {

// The entries with this extension (".json") in folder that are not folders, sorted so that
// faults come in a stable order; with recursive also in its subfolders. A missing folder has
// none; one that cannot be read through is a fault.
std::vector<std::filesystem::path> listContentFiles(ContentSession& session,
                                                    const std::filesystem::path& folder,
                                                    const char* extension, bool recursive);

} // namespace engine
