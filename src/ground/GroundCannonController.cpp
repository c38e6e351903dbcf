#include "ground/GroundCannonController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "playfield/Borders.h"

namespace game {

void GroundCannonController::onUpdate() {
    engine::GameObject& self = gameObject();
    if (playfield::hasAppeared(self)) {
        if (!_isAwake && _announcesSpawn) {
            const engine::Vec3 p = self.position();
            engine().events().emit(
                "spawn", {{"kind", "turret"}, {"type", TypeName()}, {"x", p.x}, {"y", p.y}});
        }
        _isAwake = true;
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
    Damage();
}

} // namespace game
