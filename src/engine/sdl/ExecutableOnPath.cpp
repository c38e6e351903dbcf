/*
 * Tries the folders in list order and stops at the first regular file of that name which, outside
 * Windows, also passes the execute check.
 */
#include "engine/sdl/ExecutableOnPath.h"

#include <filesystem>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace engine {

bool executableOnPath(std::string_view name, std::string_view path) {
    std::size_t start = 0;
    // The <= lets an empty last entry count: in "/bin:" start reaches 5, the size, and the current
    // folder is tried.
    while (start <= path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        const std::string_view folder = path.substr(start, end - start);
        const std::filesystem::path candidate =
            std::filesystem::path(folder.empty() ? "." : std::string(folder)) / std::string(name);
        // With an error code the check does not throw; a folder that cannot be read is simply no
        // match.
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) {
#ifdef _WIN32
            return true;
#else
            if (access(candidate.c_str(), X_OK) == 0) {
                return true;
            }
#endif
        }
        start = end + 1;
    }
    return false;
}

} // namespace engine
