#pragma once

#include "engine/Content.h"
#include "engine/Registry.h"

#include <string>
#include <vector>

namespace engine {

// Loads every content file under root into content: sprite sheets, animations, fonts, sounds,
// tilesets, templates, scenes and stage maps. Never throws on bad content: each fault is one
// line naming the file and the place in it, and all of them are returned (empty when clean).
// A root that is missing, not a folder or empty is one fault; so is each of requiredScenes
// that the folder lacks.
std::vector<std::string> loadContent(const std::string& root, const Registry& registry,
                                     Content& content,
                                     const std::vector<std::string>& requiredScenes = {});

} // namespace engine
