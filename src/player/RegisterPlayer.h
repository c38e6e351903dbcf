/*
 * Declares the call that adds the player's behaviours to a registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void registerPlayer(engine::Registry& registry);

} // namespace game
