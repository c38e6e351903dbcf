/*
 * Drives a vehicle along its heading each frame, removes it when it leaves the play, and turns its
 * body and shadow. Shots go to the turret while it lasts and to the hull afterwards; the hull's
 * last hit leads to destroyTarget. The parts are looked up by name at creation, and each may be
 * absent.
 */
#include "ground/GroundEnemyController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PortableMath.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "ground/CannonController.h"
#include "playfield/Borders.h"
#include "playfield/SixteenStep.h"
#include "playfield/TargetDestruction.h"

#include <cmath>

namespace game {

CannonController* GroundEnemyController::Turret() const {
    return _cannonController.get();
}

void GroundEnemyController::SetEventNames(std::string kind, std::string type) {
    _kind = std::move(kind);
    _typeName = std::move(type);
    if (CannonController* turret = Turret()) {
        turret->SetTypeName(_typeName);
    }
}

void GroundEnemyController::onCreated() {
    engine::GameObject& self = gameObject();
    _bodyTransform = self.find("Body");
    _shadowTransform = self.find("Shadow");
    if (engine::GameObject* turret = self.find("Body/CannonBody")) {
        _cannonController = turret->getComponent<CannonController>();
    }
    // Without a turret the hull takes the shots from the first.
    _isCannonDestroy = !_cannonController;
    engine::GameObject* body = _bodyTransform.get();
    _damageFlash.SetSprites({body != nullptr ? body->getComponent<engine::Sprite>() : nullptr});
    // Must follow the turret lookup, since SetEventNames passes the type on to the turret.
    SetEventNames(_kind, self.name());
}

void GroundEnemyController::onUpdate() {
    engine::GameObject& self = gameObject();
    // Heading 270 at speed 2 over half a second gives a step of 1, so the vehicle moves by 0 in x
    // and -1 in y.
    const float r = _moveDirectionDegree * engine::DegToRad;
    const float step = _moveSpeed * engine().clock().delta();
    self.setLocalPosition(self.localPosition() + engine::Vec3{engine::portable::cos(r) * step,
                                                              engine::portable::sin(r) * step, 0});
    // Tested after the move, on the new position; going this way skips destroyTarget, so nothing
    // is scored and no spawner is told.
    if (HasLeftThePlay()) {
        scene().destroy(self);
    }
    RotateBody(_moveDirectionDegree);
}

bool GroundEnemyController::HasLeftThePlay() const {
    // The sideways limit uses the local x, while the height is measured from the camera, which
    // moves along the stage.
    const float x = gameObject().localPosition().x;
    const float height = playfield::heightAboveCamera(gameObject());
    return x > playfield::DisappearBorderX || x < -playfield::DisappearBorderX ||
           height > playfield::DisappearBorderY || height < -playfield::DisappearBorderY;
}

void GroundEnemyController::RotateBody(float degree) {
    const float rotation = sixteenStepRotation(degree);
    for (const auto& part : {_bodyTransform, _shadowTransform}) {
        if (engine::GameObject* object = part.get()) {
            object->setLocalRotation(rotation);
        }
    }
}

void GroundEnemyController::onContact(engine::GameObject& other) {
    if (_isDestroy || !other.compareTag("Shot")) {
        return;
    }
    scene().destroy(other);
    if (!_isCannonDestroy) {
        CannonController* turret = Turret();
        // The shot that finishes the turret is spent on it, and the hull takes damage only from
        // the next one. A turret that has vanished otherwise counts as destroyed too, and this
        // shot is spent finding that out.
        _isCannonDestroy = turret == nullptr || turret->Damage();
        return;
    }
    if (_damageFlash.TakeHit(*this, _life)) {
        Destroyed();
    }
}

void GroundEnemyController::Destroyed() {
    // Set first, so code reached from destroyTarget already sees the vehicle as destroyed and
    // later contacts are ignored.
    _isDestroy = true;
    // The callback and the wave are lent as plain pointers and stay owned here; the wave is null
    // if none was set.
    destroyTarget(*this, {.sound = SoundEffect::GroundExplosion,
                          .score = _score,
                          .explosionPrefab = _explosionPrefab,
                          .debrisPrefab = _debrisPrefab,
                          .parent = gameObject().parent(),
                          .kind = _kind,
                          .type = _typeName,
                          .destroyedAction = &_destroyedAction,
                          .wave = _wave.get()});
}

engine::Sequence GroundEnemyController::SetDamageColorCoroutine() {
    return _damageFlash.SetDamageColorCoroutine();
}

} // namespace game
