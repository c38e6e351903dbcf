/*
 * Chooses between two content folders by looking on disk.
 */
#include "app/DefaultContent.h"

#include <filesystem>
#include <system_error>

namespace app {

std::string defaultContentDir(const std::string& binaryDir, const std::string& fromBinary,
                              const std::string& buildTime) {
    if (binaryDir.empty()) {
        return buildTime;
    }
    const std::filesystem::path installed =
        (std::filesystem::path(binaryDir) / fromBinary).lexically_normal();
    std::error_code error;
    // The scenes folder is the sign of an installed content folder; an error while looking counts
    // as absent and falls back to buildTime.
    if (std::filesystem::is_directory(installed / "scenes", error)) {
        return installed.string();
    }
    return buildTime;
}

} // namespace app
