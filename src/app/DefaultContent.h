#pragma once

#include <string>

namespace app {

// The content folder to load when --content is not given: the installed one, found from the
// binary's own folder (binaryDir/fromBinary, as cmake --install lays them out) when it is
// there, else the folder the build was made from.
std::string defaultContentDir(const std::string& binaryDir, const std::string& fromBinary,
                              const std::string& buildTime);

} // namespace app
