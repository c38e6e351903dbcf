#include "enemies/EnemyController.h"

#include "enemies/EnemyState.h"
#include "enemies/SessionPlayer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "session/GameManager.h"
#include "sound/AudioManager.h"
#include "weapons/Cannon.h"
#include "weapons/SixteenStep.h"

#include <cmath>

namespace game {

namespace {
constexpr engine::Rgba DamageColor{0, 1, 0, 1};
constexpr engine::Rgba NormalColor{1, 1, 1, 1};
constexpr float DamageColorSeconds = 0.1f;
} // namespace

Cannon* EnemyController::GetCannon() const {
    return _cannon.get();
}

void EnemyController::SetCannon(Cannon* cannon) {
    _cannon = cannon;
}

float EnemyController::Delta() const {
    return engine().clock().delta();
}

void EnemyController::onCreated() {
    engine::GameObject& self = gameObject();
    _bodyTransform = self.find("Body");
    _rotorTransform = self.find("EnemyRotor");
    _shadowTransform = self.find("Shadow");
    if (engine::GameObject* body = _bodyTransform.get()) {
        _bodySpriteRenderer = body->getComponent<engine::Sprite>();
        if (engine::GameObject* mount = body->find("Cannon")) {
            _cannon = mount->getComponent<Cannon>();
        }
    }
    if (engine::GameObject* rotor = _rotorTransform.get()) {
        _rotorSpriteRenderer = rotor->getComponent<engine::Sprite>();
    }
}

void EnemyController::UpdateTransform() {
    engine::GameObject& self = gameObject();
    const float step = _moveSpeed * Delta();
    self.translate(
        {std::cos(_moveDirectionRadian) * step, std::sin(_moveDirectionRadian) * step, 0});
    const engine::Vec3 p = self.localPosition();
    if (p.x > GameManager::DisappearBorderX || p.x < -GameManager::DisappearBorderX ||
        p.y > GameManager::DisappearBorderY || p.y < -GameManager::DisappearBorderY) {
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
    const engine::GameObject* player = sessionPlayer();
    if (player == nullptr) {
        return;
    }
    const engine::Vec3 v = player->position() - gameObject().position();
    RotateBody(std::atan2(v.y, v.x) * engine::RadToDeg);
}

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
    if (_isDestroy || !other.compareTag("Shot")) {
        return;
    }
    scene().destroy(other);
    --_life;
    if (_life > 0) {
        startSequence(SetDamageColorCoroutine());
        return;
    }
    Destroyed();
}

void EnemyController::Destroyed() {
    _isDestroy = true;
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySoundEffect(SoundEffect::Explosion, 1);
    }
    GameManager* session = GameManager::Instance();
    if (session != nullptr) {
        session->AddScore(_score);
    }
    const engine::Vec3 position = gameObject().position();
    if (_explosionPrefab != nullptr) {
        scene().instantiate(*_explosionPrefab, position, 0,
                            session != nullptr ? session->SkyArea() : nullptr);
    }
    engine().events().emit("destroyed", {{"kind", "enemy"},
                                         {"type", _typeName},
                                         {"x", position.x},
                                         {"y", position.y},
                                         {"score", _score}});
    if (_destroyedAction) {
        _destroyedAction(position);
    }
    scene().destroy(gameObject());
}

engine::Sequence EnemyController::SetDamageColorCoroutine() {
    if (_isSetDamageColor) {
        co_return;
    }
    _isSetDamageColor = true;
    Tint(DamageColor);
    co_await engine::WaitSeconds{DamageColorSeconds};
    Tint(NormalColor);
    _isSetDamageColor = false;
}

void EnemyController::Tint(engine::Rgba color) {
    if (engine::Sprite* body = _bodySpriteRenderer.get()) {
        body->color = color;
    }
    if (engine::Sprite* rotor = _rotorSpriteRenderer.get()) {
        rotor->color = color;
    }
}

} // namespace game
