/*
 * Declares the call that adds the playfield's visual behaviours to a registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void registerPlayfield(engine::Registry& registry);

} // namespace game
