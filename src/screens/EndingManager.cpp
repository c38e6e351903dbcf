/*
 * Plays the ending: onStart fills in the score and places the credits, onUpdate raises them, and
 * creditsInPlace is the one test that stops the rise, moves the focus to the return button and
 * lets ReturnTitle through. ReturnTitle sets the sound and the screen fading side by side, and the
 * title loads when the screen's fade is over.
 */
#include "screens/EndingManager.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "playfield/ScreenFade.h"
#include "session/Records.h"
#include "session/ScoreText.h"
#include "sound/AudioManager.h"

namespace game {

void EndingManager::onStart() {
    showFinishedGame();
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
    // A panel 500 high starts at -114 and has 614 to rise, about 6.14 s at 100 a second. The last
    // step may overshoot by part of a frame's rise.
    if (panel != nullptr && _endCreditsPanelRectTransform && !creditsInPlace()) {
        panel->translate({0, RiseSpeed * engine().clock().delta(), 0});
    }
    engine::GameObject* button = _returnButton.get();
    if (auto* control = button != nullptr ? button->getComponent<engine::Button>() : nullptr;
        control != nullptr && !_returnFocused && creditsInPlace()) {
        // Focus is moved once; doing it each frame would pull it back from wherever the player had
        // taken it.
        _returnFocused = true;
        engine().ui().focusOn(*control);
    }
}

void EndingManager::showFinishedGame() {
    const std::optional<FinishedGame>& game = LastFinishedGame();
    engine::GameObject* score = _finalScore.get();
    if (score != nullptr) {
        // With no finished game to report, the score is hidden rather than shown as zero.
        score->setActive(game.has_value());
        if (auto* text = score->getComponent<engine::Text>(); text != nullptr && game) {
            text->text = _finalScorePrefix + formatScore(game->score);
        }
    }
    if (engine::GameObject* record = _newRecord.get()) {
        record->setActive(game && game->newRecord);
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
    // A second return press starts another of these, which ends here, so one fade runs and the
    // title is loaded once.
    if (_isFadeOut) {
        co_return;
    }
    _isFadeOut = true;
    co_await FadeSteps(_fadePanel, 0, 0.02f, 50, 0.1f);
    engine().loadScene("TitleScene");
}

} // namespace game
