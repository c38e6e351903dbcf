#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "player/DragSteering.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
class Registry;
class Slider;
} // namespace engine

namespace game {

// The settings screen: a slider for the steering sensitivity, a copy of the helicopter to
// try it on, OK to keep it and Cancel (or back) to leave it as it was.
class SettingManager : public engine::Behaviour {
  public:
    static constexpr float MoveRangeX = DragSteering::MoveRangeX;
    static constexpr float MoveRangeY = DragSteering::MoveRangeY;
    static constexpr float MoveSpeed = DragSteering::MoveSpeed;
    static constexpr const char* AdjustKey = "PlayerMoveSpeedAdjust";
    static constexpr float DefaultAdjust = 5;

    void ChangedSlider(float value);
    void ClickOk();
    void ClickCancel();
    // To the options screen; the slider's value not yet kept is there again on the way back.
    void ClickOptions();
    engine::Vec3 GetViewportPoint(float mousePositionX, float mousePositionY);

    engine::Sequence FadeInCoroutine();
    engine::Sequence FadeOutCoroutine(std::string sceneName = "TitleScene");

    float Adjust() const { return _adjust; }

    void onCreated() override;
    void onStart() override;
    void onUpdate() override;

  private:
    friend void registerScreens(engine::Registry& registry);

    // The banner goes and the click sounds; the fade follows.
    void leaveScreen();
    // One frame of the test flight: the finger's drag, and the keys' and pad's steering as
    // in the game.
    void dragPlayer();
    void steerPlayer();

    engine::Ref<engine::GameObject> _fadePanel;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::GameObject> _player;
    engine::Vec3 _beforeViewportPoint;
    float _adjust = DefaultAdjust;
    // The sensitivity tried but not kept when the options screen was opened from here.
    static std::optional<float> _carriedAdjust;
};

} // namespace game
