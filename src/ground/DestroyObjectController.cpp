/*
 * Takes shots until TakeHit reports that one has finished the object, then passes score,
 * explosion, debris and item to destroyTarget. Meanwhile each frame checks whether it has come
 * into view, to announce it, or dropped below, to remove it.
 */
#include "ground/DestroyObjectController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "playfield/Borders.h"
#include "playfield/TargetDestruction.h"

namespace game {

void DestroyObjectController::onCreated() {
    _damageFlash.SetSprites({gameObject().getComponent<engine::Sprite>()});
    // Taken once at creation, so the spawn event and destroyTarget get the same name.
    _typeName = gameObject().name();
}

void DestroyObjectController::onUpdate() {
    engine::GameObject& self = gameObject();
    if (playfield::hasAppeared(self)) {
        Announce();
    }
    if (playfield::isBelowView(self)) {
        scene().destroy(self);
    }
}

void DestroyObjectController::onContact(engine::GameObject& other) {
    // After the finishing hit further shots pass through unspent, so two shots touching in one
    // frame cannot score twice.
    if (_isDestroy || !other.compareTag("Shot")) {
        return;
    }
    scene().destroy(other);
    if (!_damageFlash.TakeHit(*this, _life)) {
        return;
    }
    _isDestroy = true;
    // A tall building may be shot down just before it counts as in view.
    Announce();
    destroyTarget(*this, {.sound = std::nullopt,
                          .score = _score,
                          .explosionPrefab = _explosionPrefab,
                          .debrisPrefab = _debrisPrefab,
                          .parent = gameObject().parent(),
                          .itemPrefab = _itemPrefab,
                          .kind = "object",
                          .type = _typeName});
}

void DestroyObjectController::Announce() {
    if (_isAnnounced) {
        return;
    }
    // Set before the event goes out, so a listener that leads back here cannot cause a second one.
    _isAnnounced = true;
    const engine::Vec3 p = gameObject().position();
    engine().events().emit("spawn",
                           {{"kind", "object"}, {"type", _typeName}, {"x", p.x}, {"y", p.y}});
}

engine::Sequence DestroyObjectController::SetDamageColorCoroutine() {
    return _damageFlash.SetDamageColorCoroutine();
}

} // namespace game
