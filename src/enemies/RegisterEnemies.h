/*
 * Declares the entry point for registering the enemy controllers; Registry is only
 * forward-declared, as a reference needs no more.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void registerEnemies(engine::Registry& registry);

} // namespace game
