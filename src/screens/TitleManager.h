#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

#include <string>

namespace engine {
class GameObject;
class Registry;
} // namespace engine

namespace game {

// The title screen: the fade in, the top banner, the difficulty panel that starts a game, the
// way to the settings and the privacy-policy page, and on the desktop the way out.
class TitleManager : public engine::Behaviour {
  public:
    void ShowDifficultyPanel();
    void HideDifficultyPanel();
    // For the difficulty buttons: 0 Easy, 1 Normal, 2 Hard.
    void GameStart(int difficulty);
    void ClickSetting();
    void ClickOptions();
    void OpenPrivacyPolicy();
    // Ends the program (a window's close does the same); the store is saved as it stands.
    void ClickQuit();
    // START takes the focus, as the screen opens and as its panels close.
    void FocusStart();

    engine::Sequence FadeInCoroutine();
    engine::Sequence FadeOutCoroutine(std::string sceneName);

    void onCreated() override;
    void onStart() override;
    // Back (Esc, the back gesture) closes the difficulty panel.
    void onUpdate() override;

  private:
    friend void registerScreens(engine::Registry& registry);

    engine::Ref<engine::GameObject> difficultyPanel;
    engine::Ref<engine::GameObject> _startButton;
    // Shown on the desktop only: a browser's page is left by its tab.
    engine::Ref<engine::GameObject> _quitButton;
    engine::Ref<engine::GameObject> _fadePanel;
    // Shows the privacy-policy page's address when no browser could open it.
    engine::Ref<engine::GameObject> _privacyPolicyAddress;
};

} // namespace game
