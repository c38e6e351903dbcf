#pragma once

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

namespace game::playfield {

// A wave spawner placed in a stage: it sleeps until the camera comes near, then releases its
// wave. The kinds of spawner derive from it, so that a start part-way up a stage can tell them.
class Spawner : public engine::Behaviour {};

// Removes every spawner under root whose world y lies below y, as if its wave had been released
// on the way up; a start at camera height y uses it.
void removeSpawnersBelow(engine::GameObject& root, float y);

} // namespace game::playfield
