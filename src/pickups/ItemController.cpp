/*
 * Swings the pickup along a cosine around the x stored in onStart, leaving y and z alone, and
 * destroys it once it is below the view.
 */
#include "pickups/ItemController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PortableMath.h"
#include "playfield/Borders.h"

#include <cmath>

namespace game {

void ItemController::onCreated() {
    const engine::Vec3 p = gameObject().position();
    engine().events().emit("item", {{"action", "drop"}, {"x", p.x}, {"y", p.y}});
}

void ItemController::onStart() {
    _startX = gameObject().position().x;
}

void ItemController::onUpdate() {
    engine::GameObject& self = gameObject();
    // The phase starts at a quarter turn, where the cosine is 0, so the swing begins at _startX
    // without a jump.
    _radian += Speed * engine().clock().delta();
    const engine::Vec3 p = self.position();
    self.setPosition({_startX + Radius * engine::portable::cos(_radian), p.y, p.z});
    if (playfield::isBelowView(self)) {
        scene().destroy(self);
    }
}

} // namespace game
