/*
 * Gives the enemies their shared frame step, state linking and hit handling. In a step the states
 * run first and set speed and heading, then the enemy moves, then its body turns. A shot that
 * kills leads to Destroyed, which reports score and wave, while crossing a border just removes the
 * object.
 */
#include "enemies/EnemyController.h"

#include "enemies/EnemyState.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PortableMath.h"
#include "engine/Sprite.h"
#include "playfield/Borders.h"
#include "playfield/Session.h"
#include "playfield/SixteenStep.h"
#include "playfield/TargetDestruction.h"
#include "weapons/Cannon.h"

#include <cmath>

namespace game {

Cannon* EnemyController::GetCannon() const {
    return _cannon.get();
}

void EnemyController::SetCannon(Cannon* cannon) {
    _cannon = cannon;
}

float EnemyController::Delta() const {
    return engine().clock().delta();
}

// Body, rotor, shadow and cannon may each be missing; later code checks the handles before use.
void EnemyController::onCreated() {
    engine::GameObject& self = gameObject();
    _bodyTransform = self.find("Body");
    _rotorTransform = self.find("EnemyRotor");
    _shadowTransform = self.find("Shadow");
    engine::GameObject* body = _bodyTransform.get();
    engine::GameObject* rotor = _rotorTransform.get();
    if (body != nullptr) {
        if (engine::GameObject* mount = body->find("Cannon")) {
            _cannon = mount->getComponent<Cannon>();
        }
    }
    _damageFlash.SetSprites({body != nullptr ? body->getComponent<engine::Sprite>() : nullptr,
                             rotor != nullptr ? rotor->getComponent<engine::Sprite>() : nullptr});
}

void EnemyController::UpdateTransform() {
    engine::GameObject& self = gameObject();
    // Speed times frame time gives the distance, split by the heading: at speed 6 straight down, a
    // frame of 1/60 second moves y by -0.1 and x by almost nothing.
    const float step = _moveSpeed * Delta();
    self.translate({engine::portable::cos(_moveDirectionRadian) * step,
                    engine::portable::sin(_moveDirectionRadian) * step, 0});
    const engine::Vec3 p = self.localPosition();
    if (p.x > playfield::DisappearBorderX || p.x < -playfield::DisappearBorderX ||
        p.y > playfield::DisappearBorderY || p.y < -playfield::DisappearBorderY) {
        // Leaving skips Destroyed, so there is no score, explosion or destroyed callback.
        scene().destroy(self);
    }
}

void EnemyController::RotateBody(float degree) {
    const float rotation = sixteenStepRotation(degree);
    if (engine::GameObject* body = _bodyTransform.get()) {
        body->setLocalRotation(rotation);
    }
    if (engine::GameObject* shadow = _shadowTransform.get()) {
        shadow->setLocalRotation(rotation);
    }
}

void EnemyController::RotateBody() {
    const engine::GameObject* player = playfield::player();
    // Without a player the body keeps its last rotation.
    if (player == nullptr) {
        return;
    }
    const engine::Vec3 v = player->position() - gameObject().position();
    // A player directly to the right gives 0 degrees, one directly below gives -90.
    RotateBody(engine::portable::atan2(v.y, v.x) * engine::RadToDeg);
}

// Each pointer must hold a state on entry. The returned state replaces it but runs only next
// frame, so a chain advances by at most one state per frame.
void EnemyController::Step(std::initializer_list<EnemyState**> machines, BodyFacing facing) {
    for (EnemyState** state : machines) {
        *state = (*state)->Update(*this);
    }
    UpdateTransform();
    if (facing == BodyFacing::Player) {
        RotateBody();
    } else if (facing == BodyFacing::Heading) {
        RotateBody(_moveDirectionRadian * engine::RadToDeg);
    }
}

// For {A, B, C} this sets A to B and B to C. The last one's successor is left untouched, so a fork
// or a joined tail can be linked separately.
void EnemyController::Link(std::initializer_list<EnemyState*> chain) {
    EnemyState* previous = nullptr;
    for (EnemyState* state : chain) {
        if (previous != nullptr) {
            previous->SetNextEnemyState(state);
        }
        previous = state;
    }
}

void EnemyController::onContact(engine::GameObject& other) {
    // Once destroyed, the enemy ignores further shots and leaves them flying; otherwise a second
    // hit could score it twice.
    if (_isDestroy || !other.compareTag("Shot")) {
        return;
    }
    scene().destroy(other);
    if (_damageFlash.TakeHit(*this, _life)) {
        Destroyed();
    }
}

void EnemyController::Destroyed() {
    // Set before the effects run, so that a contact arriving meanwhile is ignored.
    _isDestroy = true;
    destroyTarget(*this, {.sound = SoundEffect::Explosion,
                          .score = _score,
                          .explosionPrefab = _explosionPrefab,
                          .parent = playfield::skyArea(),
                          .kind = "enemy",
                          .type = _typeName,
                          .destroyedAction = &_destroyedAction,
                          .wave = _wave.get()});
}

engine::Sequence EnemyController::SetDamageColorCoroutine() {
    return _damageFlash.SetDamageColorCoroutine();
}

} // namespace game
