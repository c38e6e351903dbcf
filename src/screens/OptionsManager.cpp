/*
 * Leaves for one of two scenes through a single guarded path. ClickBack and ClickControls both go
 * to leaveFor, which sets _leaving, clicks and starts the fade that ends by loading the scene. The
 * return scene's name is static, so it outlives this object and still holds after a visit to the
 * controls screen.
 */
#include "screens/OptionsManager.h"

#include "engine/Engine.h"
#include "playfield/ScreenFade.h"
#include "screens/ControlsManager.h"
#include "sound/AudioManager.h"

namespace game {

namespace {
std::string& returnScene() {
    // Built on first use, so the title is the answer until SetReturnScene is called.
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
    leaveFor(ReturnScene());
}

void OptionsManager::ClickControls() {
    leaveFor(ControlsManager::SceneName);
}

void OptionsManager::leaveFor(std::string sceneName) {
    // A second press while the fade runs changes nothing.
    if (_leaving) {
        return;
    }
    _leaving = true;
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySoundEffect(SoundEffect::Click, 1);
    }
    startSequence(FadeOutCoroutine(std::move(sceneName)));
}

engine::Sequence OptionsManager::FadeInCoroutine() {
    co_await FadeSteps(_fadePanel, 1, -0.2f, 5, 0.1f);
}

// Taken by value, so the coroutine keeps its own copy of the name through the fade.
engine::Sequence OptionsManager::FadeOutCoroutine(std::string sceneName) {
    co_await FadeSteps(_fadePanel, 0, 0.2f, 5, 0.1f);
    engine().loadScene(std::move(sceneName));
}

} // namespace game
