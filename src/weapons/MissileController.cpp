/*
 * Adds a launch sound and a turning body to the bullet's flight: the body is looked up once on
 * creation and turned before Fly, which may destroy the missile.
 */
#include "weapons/MissileController.h"

#include "engine/GameObject.h"
#include "playfield/SixteenStep.h"
#include "sound/AudioManager.h"

namespace game {

void MissileController::onCreated() {
    _bodyTransform = gameObject().find("Body");
}

void MissileController::onStart() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySoundEffect(SoundEffect::Missile, 1);
    }
}

void MissileController::onUpdate() {
    if (engine::GameObject* body = _bodyTransform.get()) {
        body->setLocalRotation(sixteenStepRotation(Degree()));
    }
    Fly(Speed, BorderX, BorderY);
}

} // namespace game
