/*
 * Declares the sound registration function, needing only a forward-declared registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void registerSound(engine::Registry& registry);

} // namespace game
