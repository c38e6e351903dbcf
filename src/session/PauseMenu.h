#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Input.h"

namespace engine {
class GameObject;
class Registry;
} // namespace engine

namespace game {

// The game scene's pause: Esc, the back gesture, P, a gamepad's Start or B, and the window
// losing focus stop the game (time scale 0, sound held) and show a small panel with the way
// back in and the way to the title. Back and the pause keys resume it again; losing focus
// never does. The way to the title asks first (leave the game? no / yes); no, Back or a pause
// key return to the pause panel. A game over keeps its own panel and takes no pause.
class PauseMenu : public engine::Behaviour {
  public:
    // The game scene's pause, while there is one.
    static PauseMenu* Instance() { return _instance; }
    bool IsPaused() const { return _isPaused; }

    void Pause(engine::Input::Source source);
    void Resume(engine::Input::Source source);
    // For the panel's buttons.
    void ClickResume() { Resume(engine::Input::Source::Button); }
    // Asks whether to leave; the game ends only on ClickLeave.
    void ClickTitle();
    void ClickLeave();
    void ClickStay();
    bool IsAskingToLeave() const { return _isAskingToLeave; }

    void onCreated() override;
    void onUpdate() override;
    void onDestroyed() override;

  private:
    friend void registerSession(engine::Registry& registry);

    static PauseMenu* _instance;
    void showPanel(const engine::Ref<engine::GameObject>& panel, bool shown);
    void askToLeave(bool asking);

    engine::Ref<engine::GameObject> _pausePanel;
    engine::Ref<engine::GameObject> _leavePanel;
    bool _isPaused = false;
    bool _isAskingToLeave = false;
    float _timeScaleBefore = 1;
};

} // namespace game
