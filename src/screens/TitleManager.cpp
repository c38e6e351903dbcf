/*
 * Runs the title screen and sends the player on to the other scenes. Each way to another scene
 * removes the banner, plays a sound, and starts a fade that loads the scene when it ends. What the
 * next scene needs to know is left in static state beforehand: the difficulty and practice area in
 * GameManager, the scene to come back to in OptionsManager. The difficulty panel opens and closes
 * on top of the title without a scene change.
 */
#include "screens/TitleManager.h"

#include "ads/AdMobManager.h"
#include "engine/Engine.h"
#include "engine/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "playfield/ScreenFade.h"
#include "screens/OptionsManager.h"
#include "screens/PrivacyPolicyAddress.h"
#include "session/GameManager.h"
#include "sound/AudioManager.h"

#include <iostream>

namespace game {

void TitleManager::onCreated() {
    AdMobManager::Instance()->Initialize(engine());
    // Practice is chosen afresh for every game.
    GameManager::SetPracticeArea(0);
    if (engine::GameObject* quit = _quitButton.get()) {
        quit->setActive(engine().display().desktop());
    }
}

void TitleManager::onStart() {
    AdMobManager::Instance()->RequestBanner(engine(), AdMobManager::Position::Top);
    startSequence(FadeInCoroutine());
    FocusStart();
}

// Does nothing when no start button is set or the object has no Button, so callers need no check
// of their own.
void TitleManager::FocusStart() {
    engine::GameObject* start = _startButton.get();
    if (auto* button = start != nullptr ? start->getComponent<engine::Button>() : nullptr) {
        engine().ui().focusOn(*button);
    }
}

void TitleManager::onUpdate() {
    if (engine().input().backPressed()) {
        HideDifficultyPanel();
    }
}

void TitleManager::ShowDifficultyPanel() {
    if (engine::GameObject* panel = difficultyPanel.get()) {
        panel->setActive(true);
        engine().ui().focusFirst(scene());
    }
}

void TitleManager::HideDifficultyPanel() {
    // The test for an active panel matters because onUpdate calls this on every press of back:
    // with the panel closed, the focus stays where the player has put it.
    if (engine::GameObject* panel = difficultyPanel.get();
        panel != nullptr && panel->activeSelf()) {
        panel->setActive(false);
        FocusStart();
    }
}

void TitleManager::GameStart(int difficulty) {
    // Checked before anything else happens, so a wrong number leaves the banner, the stored
    // difficulty and the screen as they were. It also keeps the cast below within the three
    // difficulties.
    if (difficulty < 0 || difficulty > 2) {
        std::cerr << "TitleManager.GameStart: difficulty " << difficulty
                  << " is not 0 (Easy), 1 (Normal) or 2 (Hard); button ignored\n";
        return;
    }
    AdMobManager::Instance()->DestroyBanner(engine());
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySoundEffect(SoundEffect::Start, 1);
    }
    // Both values are set before the fade starts, because GameManager reads them when the game
    // scene creates it.
    GameManager::SetDifficulty(static_cast<GameManager::GameDifficulty>(difficulty));
    // The practice area is kept across scenes and any value above 0 makes the game a practice, so
    // a normal game has to clear it.
    GameManager::SetPracticeArea(0);
    startSequence(FadeOutCoroutine("GameScene"));
}

void TitleManager::ClickSetting() {
    AdMobManager::Instance()->DestroyBanner(engine());
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySoundEffect(SoundEffect::Click, 1);
    }
    startSequence(FadeOutCoroutine("SettingScene"));
}

void TitleManager::ClickOptions() {
    AdMobManager::Instance()->DestroyBanner(engine());
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySoundEffect(SoundEffect::Click, 1);
    }
    // The options screen can be entered from here or from the settings, so each of them names
    // itself as the place to return to.
    OptionsManager::SetReturnScene("TitleScene");
    startSequence(FadeOutCoroutine(OptionsManager::SceneName));
}

void TitleManager::OpenPrivacyPolicy() {
    const std::string_view address = PrivacyPolicyAddress::Configured();
    // Two cases end here: the page was opened, or the address fails the check and is not worth
    // showing. What is left is a valid address that could not be opened.
    if (PrivacyPolicyAddress::Open(engine(), address) ||
        !PrivacyPolicyAddress::WhyNotOpenable(address).empty()) {
        return;
    }
    // The player can still type it into a browser elsewhere.
    engine::GameObject* shown = _privacyPolicyAddress.get();
    if (auto* text = shown != nullptr ? shown->getComponent<engine::Text>() : nullptr) {
        text->text = PrivacyPolicyAddress::InLines(address);
        // The text is filled in before the object is shown, so it does not appear with old
        // contents.
        shown->setActive(true);
    }
}

void TitleManager::ClickQuit() {
    engine().store().save();
    engine().requestQuit();
}

engine::Sequence TitleManager::FadeInCoroutine() {
    co_await FadeSteps(_fadePanel, 1, -0.2f, 5, 0.1f);
}

// Takes the name by value so that it still exists when the fade is over and the scene is loaded.
engine::Sequence TitleManager::FadeOutCoroutine(std::string sceneName) {
    co_await FadeSteps(_fadePanel, 0, 0.2f, 5, 0.1f);
    engine().loadScene(std::move(sceneName));
}

} // namespace game
