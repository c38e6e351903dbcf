#pragma once

#include "engine/Content.h"
#include "engine/Registry.h"

#include <string>
#include <vector>

namespace engine {

// Loads every content file under root into content: sprite sheets, animations, fonts, sounds,
// tilesets, templates, scenes and stage maps. Never throws on bad content: each fault is one
// line naming the file and the place in it, and all of them are returned (empty when clean).
std::vector<std::string> loadContent(const std::string& root, const Registry& registry,
                                     Content& content);

} // namespace engine
