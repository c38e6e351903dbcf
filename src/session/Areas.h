#pragma once

#include <string>
#include <vector>

namespace engine {
class Content;
} // namespace engine

namespace game {

// The game's areas are its stage list: the game scene's GameManager flies the templates of
// its _stagePrefabs in order, every area and then the landing the last one ends on.

// How many areas the content's stage list holds; 0 when it holds no game scene.
int AreaCount(const engine::Content& content);

// Adds a line to faults when the game scene has no stage list or one without an area and
// the landing after it.
void CheckStageList(const engine::Content& content, std::vector<std::string>& faults);

} // namespace game
