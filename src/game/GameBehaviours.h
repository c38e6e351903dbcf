#pragma once

namespace engine {
class Registry;
}

namespace game {

// Registers every behaviour class of the game under the name content uses for it.
void registerGameBehaviours(engine::Registry& registry);

} // namespace game
