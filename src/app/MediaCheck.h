#pragma once

#include "engine/Content.h"

#include <string>
#include <vector>

namespace app {

// Every picture and sound of the loaded content decoded in full; one fault a file that does
// not decode, "<file>: <why>", the file named from the content folder.
std::vector<std::string> checkMedia(const engine::Content& content);

} // namespace app
