#pragma once

#include "engine/Behaviour.h"
#include "engine/Controls.h"
#include "engine/Handle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Registry;
class Text;
} // namespace engine

namespace game {

// The controls screen, reached from the options screen: a key and a pad button for each
// action, the stick's dead zone, RESET to the defaults and Back. Choosing a key or button
// waits for the next key (or button) pressed and gives it to that action; one another action
// had is swapped with it. A tap, the back gesture, the other device's press or a few quiet
// seconds give up the wait and change nothing. Every change is applied and saved at once.
class ControlsManager : public engine::Behaviour {
  public:
    static constexpr const char* SceneName = "ControlsScene";
    // Real seconds a capture waits for a press.
    static constexpr double CaptureSeconds = 5;

    // A row's button: waits for a key (pad false) or a pad button for the action.
    void Capture(engine::Action action, bool pad);
    // The row being waited for, if any.
    bool capturing(engine::Action action, bool pad) const;
    void ClickReset();
    void ClickBack();

    engine::Sequence FadeInCoroutine();
    engine::Sequence FadeOutCoroutine();

    void onStart() override;
    void onUpdate() override;
    void onDestroyed() override;

  private:
    friend void registerScreens(engine::Registry& registry);

    struct Waiting {
        engine::Action action;
        bool pad;
        // The frame that chose the row: its own press is not the answer.
        std::uint64_t frame;
        double until;
    };
    // One frame of a capture.
    void listen(const Waiting& waiting);
    // The new controls applied and saved; the prompt names an action that gave its key away.
    void keep(const engine::Controls& controls);
    std::string rowCaption(engine::Action action);
    void endCapture(std::string told);
    void click();

    engine::Ref<engine::GameObject> _fadePanel;
    engine::Ref<engine::Text> _prompt;
    std::optional<Waiting> _waiting;
    bool _leaving = false;
};

// A row's key or pad button: shows what the action has and, chosen, asks the screen to wait
// for a new one.
class ControlBinding : public engine::Behaviour {
  public:
    void Choose();
    void onUpdate() override;

  private:
    friend void registerScreens(engine::Registry& registry);

    engine::Action _action = engine::Action::Fire;
    bool _pad = false;
    engine::Ref<engine::Text> _label;
    engine::Ref<ControlsManager> _manager;
};

// The names the content gives the actions, in their order.
std::vector<std::string> ActionNames();

} // namespace game
