/*
 * Hides the button on creation if it is set to need a replay and there is none, and on a press
 * plays the click before asking the keeper, if one exists, to save.
 */
#include "screens/SaveReplayButton.h"

#include "engine/Engine.h"
#include "sound/AudioManager.h"

namespace game {

void SaveReplayButton::onCreated() {
    const engine::ReplayKeeper* keeper = engine().replayKeeper();
    if (_hideWithoutReplay && (keeper == nullptr || !keeper->hasReplay())) {
        gameObject().setActive(false);
    }
}

void SaveReplayButton::Save() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySoundEffect(SoundEffect::Click, 1);
    }
    if (engine::ReplayKeeper* keeper = engine().replayKeeper()) {
        keeper->saveReplay();
    }
}

} // namespace game
