#include "pickups/BonusController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "playfield/Borders.h"
#include "session/GameManager.h"
#include "sound/AudioManager.h"

namespace game {

namespace {
constexpr float BonusVolume = 0.5f;
}

void BonusController::onUpdate() {
    if (playfield::isBelowView(gameObject())) {
        scene().destroy(gameObject());
    }
}

void BonusController::onContact(engine::GameObject& other) {
    // A second collider of the helicopter touching in the same frame must not count it twice.
    if (!other.compareTag("Player") || gameObject().destroyRequested()) {
        return;
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySoundEffect(SoundEffect::Bonus, BonusVolume);
    }
    if (GameManager* session = GameManager::Instance()) {
        session->TakeBonus();
    }
    engine().events().emit("bonus", {{"action", "take"}});
    scene().destroy(gameObject());
}

} // namespace game
