#pragma once

#include "engine/Math.h"

#include <functional>

namespace game {

// Installed on a unit by the spawner that released it; the unit calls it once, with its world
// position, when the player destroys it, and never when it leaves the play.
using DestroyedCallback = std::function<void(engine::Vec3)>;

} // namespace game
