/*
 * Calls Step only while hasAppeared holds, but takes shots at any time. Both paths announce the
 * turret first, and the flag lets only the first of them emit.
 */
#include "ground/GroundCannonController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "playfield/Borders.h"

namespace game {

void GroundCannonController::onUpdate() {
    engine::GameObject& self = gameObject();
    if (playfield::hasAppeared(self)) {
        Announce();
        Step();
    }
    if (playfield::isBelowView(self)) {
        scene().destroy(self);
    }
}

void GroundCannonController::onContact(engine::GameObject& other) {
    if (!other.compareTag("Shot")) {
        return;
    }
    scene().destroy(other);
    // A turret may be hit while it still sleeps above the view.
    Announce();
    // Comes after the announcement, so the spawn event is out before this hit can finish the
    // turret.
    Damage();
}

void GroundCannonController::Announce() {
    if (_isAnnounced || !_announcesSpawn) {
        return;
    }
    _isAnnounced = true;
    const engine::Vec3 p = gameObject().position();
    engine().events().emit("spawn",
                           {{"kind", "turret"}, {"type", TypeName()}, {"x", p.x}, {"y", p.y}});
}

} // namespace game
