#pragma once

namespace engine {
class GameObject;
}

namespace game::playfield {

// The playfield's fixed geometry, in world units from the centre of the view: shots and bullets
// live inside the border, spawners and standing units wake one unit beyond it, and whatever
// drifts a unit and a half beyond it has left the play.
inline constexpr float BorderX = 7;
inline constexpr float BorderY = 7.125f;
inline constexpr float AppearanceBorderX = BorderX + 1;
inline constexpr float AppearanceBorderY = BorderY + 1;
inline constexpr float DisappearBorderX = BorderX + 1.5f;
inline constexpr float DisappearBorderY = BorderY + 1.5f;

// The object's world y less the main camera's (its own y in a scene without a camera).
float heightAboveCamera(const engine::GameObject& object);
// True once the camera has come within the appearance border below the object.
bool hasAppeared(const engine::GameObject& object);
// True once the object lies strictly more than margin below the camera's centre; things on the
// ground keep their world height, so they drift down the screen as the camera climbs.
bool isBelowView(const engine::GameObject& object, float margin = DisappearBorderY);

} // namespace game::playfield
