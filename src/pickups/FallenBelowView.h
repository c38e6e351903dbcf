#pragma once

namespace engine {
class GameObject;
}

namespace game {

// True once a pickup lies strictly more than the disappear border below the main camera's
// centre; pickups keep their world height, so they drift down the screen as the camera climbs.
bool fallenBelowView(const engine::GameObject& pickup);

} // namespace game
