#pragma once

#include <string>
#include <string_view>

namespace engine {

// Whether an executable file of that name is in one of the folders of a PATH-style list
// (folders separated by ':'; an empty entry is the current folder).
bool executableOnPath(std::string_view name, std::string_view path);

} // namespace engine
