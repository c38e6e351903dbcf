/*
 * Runs a turret frame by frame and handles its hits. onCreated finds the gun mount, the sprites
 * that flash and the type name; after that each update steps the current state and turns the body.
 * Damage passes hits to the damage flash until one destroys the turret, then hands sound, score
 * and prefabs to destroyTarget once.
 */
#include "ground/CannonController.h"

#include "engine/GameObject.h"
#include "engine/PortableMath.h"
#include "engine/Sprite.h"
#include "ground/CannonState.h"
#include "playfield/Session.h"
#include "playfield/SixteenStep.h"
#include "playfield/TargetDestruction.h"
#include "weapons/Cannon.h"

#include <cmath>

namespace game {

Cannon* CannonController::GetCannon() const {
    return _cannon.get();
}

void CannonController::SetCannon(Cannon* cannon) {
    _cannon = cannon;
}

void CannonController::onCreated() {
    engine::GameObject& self = gameObject();
    if (engine::GameObject* mount = self.find("Cannon")) {
        _cannon = mount->getComponent<Cannon>();
    }
    // A standing turret's base turns and flashes with its gun.
    engine::GameObject* base = self.find("Base");
    _damageFlash.SetSprites({self.getComponent<engine::Sprite>(),
                             base != nullptr ? base->getComponent<engine::Sprite>() : nullptr});
    // A name set before creation is kept.
    if (_typeName.empty()) {
        _typeName = self.name();
    }
}

void CannonController::onUpdate() {
    Step();
}

void CannonController::Step() {
    if (_cannonState != nullptr) {
        // Each state returns the one to run next frame; returning null stops the state machine,
        // while the turret goes on aiming.
        _cannonState = _cannonState->Update(*this);
    }
    RotateBody();
}

void CannonController::RotateBody() {
    const engine::GameObject* player = playfield::player();
    // Without a player the turret keeps its last rotation.
    if (player == nullptr) {
        return;
    }
    engine::GameObject& self = gameObject();
    const engine::Vec3 v = player->position() - self.position();
    self.setRotation(sixteenStepRotation(engine::portable::atan2(v.y, v.x) * engine::RadToDeg));
}

bool CannonController::Damage() {
    if (_isDestroy) {
        return true;
    }
    if (!_damageFlash.TakeHit(*this, _life)) {
        return false;
    }
    // Set before the destruction is carried out, so a further hit returns early and cannot score
    // again.
    _isDestroy = true;
    destroyTarget(*this, {.sound = SoundEffect::GroundExplosion,
                          .score = _score,
                          .explosionPrefab = _explosionPrefab,
                          .debrisPrefab = _debrisPrefab,
                          .parent = gameObject().parent(),
                          .kind = "turret",
                          .type = _typeName});
    return true;
}

engine::Sequence CannonController::SetDamageColorCoroutine() {
    return _damageFlash.SetDamageColorCoroutine();
}

} // namespace game
