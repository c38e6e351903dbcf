/*
 * Declares the call that adds the pickup behaviours to a registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void registerPickups(engine::Registry& registry);

} // namespace game
