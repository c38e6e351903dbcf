/*
 * Declares the call that registers the ground behaviours with the engine.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void registerGround(engine::Registry& registry);

} // namespace game
