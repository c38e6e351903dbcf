/*
 * Declares the session's registration function, needing only a forward-declared registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void registerSession(engine::Registry& registry);

} // namespace game
