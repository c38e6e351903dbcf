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
//
// Stage maps are read at load (the content check, tests, tools), or each on its first
// instantiate (starting the game, which opens a few of them: nineteen maps of tiles are most
// of what loading would read). A map read on its first use prints its faults then, one line
// each on standard error; the registry must outlive the content.
enum class StageMaps { AtLoad, OnFirstUse };

std::vector<std::string> loadContent(const std::string& root, const Registry& registry,
                                     Content& content,
                                     const std::vector<std::string>& requiredScenes = {},
                                     StageMaps stageMaps = StageMaps::AtLoad);

} // namespace engine
