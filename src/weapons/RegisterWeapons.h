/*
 * Declares the call that adds the weapon behaviours to a registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void registerWeapons(engine::Registry& registry);

} // namespace game
