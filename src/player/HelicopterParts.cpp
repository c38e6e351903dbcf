/*
 * Finds the helicopter's child objects by name once, at construction, and keeps them in handles
 * for the setters. Each setter checks its handle first and does nothing when the part is absent,
 * so callers need no checks of their own. The object holds no size, offset or speed itself, which
 * lets several short-lived instances work on one helicopter.
 */
#include "player/HelicopterParts.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"

namespace game {

namespace {
void tintSprite(const engine::Ref<engine::GameObject>& part, engine::Rgba color) {
    if (!part) {
        return;
    }
    if (auto* sprite = part->getComponent<engine::Sprite>()) {
        sprite->color = color;
    }
}
} // namespace

// rotorAnimator_ is built from rotor_, so rotor_ must stay declared before it in the class:
// members are initialized in declaration order.
HelicopterParts::HelicopterParts(engine::GameObject& helicopter)
    : body_(helicopter.find("Body")), rotor_(helicopter.find("Rotor")),
      shadow_(helicopter.find("Shadow")),
      rotorAnimator_(rotor_ ? rotor_->getComponent<engine::Animator>() : nullptr) {}

void HelicopterParts::setSize(float size) {
    for (engine::GameObject* part : {body_.get(), rotor_.get()}) {
        if (part != nullptr) {
            part->setLocalScale({size, size, 1});
        }
    }
}

void HelicopterParts::setShadowOffset(float offset) {
    if (auto* shadow = shadow_.get()) {
        shadow->setLocalPosition({offset, -offset, 0});
    }
}

void HelicopterParts::setRotorSpeed(float speed) {
    if (auto* animator = rotorAnimator_.get()) {
        animator->setFloat("Speed", speed);
    }
}

void HelicopterParts::playTakeOff() {
    if (auto* animator = rotorAnimator_.get()) {
        animator->play("PlayerRotorTakeOff");
    }
}

void HelicopterParts::tint(engine::Rgba color) {
    tintSprite(body_, color);
    tintSprite(rotor_, color);
}

} // namespace game
