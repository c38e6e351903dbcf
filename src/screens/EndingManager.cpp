#include "screens/EndingManager.h"

#include "engine/Engine.h"
#include "engine/ui/UiRect.h"
#include "playfield/ScreenFade.h"
#include "sound/AudioManager.h"

namespace game {

void EndingManager::onStart() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->Play(2, false);
    }
    if (engine::GameObject* panel = _endCreditsPanel.get()) {
        _endCreditsPanelRectTransform = panel->getComponent<engine::UiRect>();
        panel->setLocalPosition({0, StartY, 0});
    }
}

void EndingManager::onUpdate() {
    engine::GameObject* panel = _endCreditsPanel.get();
    if (panel != nullptr && _endCreditsPanelRectTransform && !creditsInPlace()) {
        panel->translate({0, RiseSpeed * engine().clock().delta(), 0});
    }
}

bool EndingManager::creditsInPlace() const {
    const engine::GameObject* panel = _endCreditsPanel.get();
    const engine::UiRect* rect = _endCreditsPanelRectTransform.get();
    return panel != nullptr && rect != nullptr && panel->localPosition().y >= rect->size.y;
}

void EndingManager::ReturnTitle() {
    if (!creditsInPlace()) {
        return;
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->startSequence(audio->StopCoroutine());
    }
    startSequence(FadeOutCoroutine());
}

engine::Sequence EndingManager::FadeOutCoroutine() {
    if (_isFadeOut) {
        co_return;
    }
    _isFadeOut = true;
    co_await FadeSteps(_fadePanel, 0, 0.02f, 50, 0.1f);
    engine().loadScene("TitleScene");
}

} // namespace game
