#include "screens/OptionsManager.h"

#include "engine/Engine.h"
#include "playfield/ScreenFade.h"
#include "sound/AudioManager.h"

namespace game {

namespace {
std::string& returnScene() {
    static std::string name = "TitleScene";
    return name;
}
} // namespace

void OptionsManager::SetReturnScene(std::string sceneName) {
    returnScene() = std::move(sceneName);
}

const std::string& OptionsManager::ReturnScene() {
    return returnScene();
}

void OptionsManager::onStart() {
    startSequence(FadeInCoroutine());
}

void OptionsManager::onUpdate() {
    if (engine().input().backPressed()) {
        ClickBack();
    }
}

void OptionsManager::ClickBack() {
    // A second press while the fade runs changes nothing.
    if (_leaving) {
        return;
    }
    _leaving = true;
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySoundEffect(SoundEffect::Click, 1);
    }
    startSequence(FadeOutCoroutine());
}

engine::Sequence OptionsManager::FadeInCoroutine() {
    co_await FadeSteps(_fadePanel, 1, -0.2f, 5, 0.1f);
}

engine::Sequence OptionsManager::FadeOutCoroutine() {
    co_await FadeSteps(_fadePanel, 0, 0.2f, 5, 0.1f);
    engine().loadScene(ReturnScene());
}

} // namespace game
