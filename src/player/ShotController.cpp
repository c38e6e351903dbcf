#include "player/ShotController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "session/GameManager.h"
#include "sound/AudioManager.h"

namespace game {

void ShotController::onStart() {
    // A pattern's template may nest its shots; each flies on its own under the sky area.
    GameManager* session = GameManager::Instance();
    engine::GameObject* skyArea = session != nullptr ? session->SkyArea() : nullptr;
    if (skyArea != nullptr && gameObject().parent() != skyArea) {
        gameObject().setParent(skyArea, true);
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySoundEffect(SoundEffect::Shot, 0.25f);
    }
}

void ShotController::onUpdate() {
    gameObject().translate({0, Speed * engine().clock().delta(), 0}, engine::Space::Self);
    if (gameObject().localPosition().y > GameManager::BorderY) {
        scene().destroy(gameObject());
    }
}

} // namespace game
