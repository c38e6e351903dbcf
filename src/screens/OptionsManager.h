#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

#include <string>

namespace engine {
class GameObject;
class Registry;
} // namespace engine

namespace game {

// The options screen: sound, comfort and screen choices, each kept as it changes; Back (or
// Esc, the back gesture) returns to the screen that opened it.
class OptionsManager : public engine::Behaviour {
  public:
    static constexpr const char* SceneName = "OptionsScene";

    // The title's or the settings screen's button: where Back leads.
    static void SetReturnScene(std::string sceneName);
    static const std::string& ReturnScene();

    void ClickBack();
    // To the controls screen, whose Back comes here again.
    void ClickControls();

    engine::Sequence FadeInCoroutine();
    engine::Sequence FadeOutCoroutine(std::string sceneName);

    void onStart() override;
    void onUpdate() override;

  private:
    friend void registerScreens(engine::Registry& registry);

    // The click sounds and the fade to the scene starts, once.
    void leaveFor(std::string sceneName);

    engine::Ref<engine::GameObject> _fadePanel;
    bool _leaving = false;
};

} // namespace game
