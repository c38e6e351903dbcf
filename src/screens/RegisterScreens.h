#pragma once

namespace engine {
class Registry;
}

namespace game {

// The title, settings and ending screens' behaviours, under the names content uses.
void registerScreens(engine::Registry& registry);

} // namespace game
