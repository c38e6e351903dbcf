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

    engine::Sequence FadeInCoroutine();
    engine::Sequence FadeOutCoroutine();

    void onStart() override;
    void onUpdate() override;

  private:
    friend void registerScreens(engine::Registry& registry);

    engine::Ref<engine::GameObject> _fadePanel;
    bool _leaving = false;
};

} // namespace game
