#include "player/ShotController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "playfield/Borders.h"
#include "playfield/Session.h"
#include "sound/AudioManager.h"

namespace game {

void ShotController::onStart() {
    // A pattern's template may nest its shots; each flies on its own under the sky area.
    engine::GameObject* skyArea = playfield::skyArea();
    if (skyArea != nullptr && gameObject().parent() != skyArea) {
        gameObject().setParent(skyArea, true);
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySoundEffect(SoundEffect::Shot, 0.25f);
    }
}

void ShotController::onUpdate() {
    gameObject().translate({0, Speed * engine().clock().delta(), 0}, engine::Space::Self);
    if (gameObject().localPosition().y > playfield::BorderY) {
        scene().destroy(gameObject());
    }
}

} // namespace game
