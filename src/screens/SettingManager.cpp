/*
 * Lets the player try a steering sensitivity before keeping it. The value on trial lives in
 * _adjust: creation loads it, the slider changes it, and both ways of steering add it to MoveSpeed
 * at once. Only ClickOk writes it to the store; the other ways out leave the stored value alone.
 * Every way out passes through leaveScreen and then a fade that loads the next scene.
 */
#include "screens/SettingManager.h"

#include "ads/AdMobManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ui/Slider.h"
#include "playfield/ScreenFade.h"
#include "screens/OptionsManager.h"
#include "sound/AudioManager.h"

#include <utility>

namespace game {

std::optional<float> SettingManager::_carriedAdjust;

void SettingManager::onCreated() {
    // The exchange empties the carried value as it is taken, so it serves one return from the
    // options screen and a later visit reads the store again. Creation is early enough for the
    // slider to start at the right place.
    _adjust = std::exchange(_carriedAdjust, std::nullopt)
                  .value_or(engine().store().getFloat(AdjustKey, DefaultAdjust,
                                                      DragSteering::MinSpeedAdjust,
                                                      DragSteering::MaxSpeedAdjust));
    if (engine::Slider* slider = _slider.get()) {
        slider->setValue(_adjust);
        // The slider keeps the value within its range; what it holds is what is tried.
        _adjust = slider->value();
    }
}

void SettingManager::onStart() {
    AdMobManager::Instance()->RequestBanner(engine(), AdMobManager::Position::Bottom);
    startSequence(FadeInCoroutine());
}

void SettingManager::onUpdate() {
    if (engine().input().backPressed()) {
        ClickCancel();
    }
    dragPlayer();
    steerPlayer();
}

void SettingManager::steerPlayer() {
    const engine::Vec2 steer = engine().input().steer();
    engine::GameObject* player = _player.get();
    // A steer of zero moves nothing, so the drag alone decides the position while no key or stick
    // is used.
    if (steer != engine::Vec2{} && player != nullptr) {
        DragSteering::Nudge(*player, steer, MoveSpeed + _adjust, engine().clock().delta(),
                            MoveRangeX, MoveRangeY);
    }
}

void SettingManager::dragPlayer() {
    const engine::Input& input = engine().input();
    // The frame of the release has to get through, as that is where the last drag point is
    // cleared.
    if (!input.held() && !input.released()) {
        return;
    }
    // A touch on the slider or a button is not a drag; leaving the control starts a new one.
    if (engine().ui().pointerOverControl()) {
        // The default point stands for "no drag under way". Without this reset, the next drag
        // would be measured from where the finger was before it touched the control, and the
        // helicopter could jump.
        _beforeViewportPoint = {};
        return;
    }
    engine::GameObject* player = _player.get();
    if (input.held() && player != nullptr) {
        const engine::Vec3 point = GetViewportPoint(input.position().x, input.position().y);
        DragSteering::Step(*player, _beforeViewportPoint, point, MoveSpeed + _adjust, MoveRangeX,
                           MoveRangeY);
    } else if (input.released()) {
        _beforeViewportPoint = {};
    }
}

engine::Vec3 SettingManager::GetViewportPoint(float mousePositionX, float mousePositionY) {
    const engine::Camera* camera = engine::Camera::main(scene());
    if (camera == nullptr) {
        // Without a main camera there is nothing to convert with, and the default point is the
        // same value that marks no drag.
        return {};
    }
    return DragSteering::GetViewportPoint(*camera, mousePositionX, mousePositionY);
}

void SettingManager::ChangedSlider(float value) {
    _adjust = value;
}

void SettingManager::ClickOk() {
    leaveScreen();
    engine::Store& store = engine().store();
    // The store is written before the fade, so the value is saved by the time the next scene
    // loads.
    store.setFloat(AdjustKey, _adjust);
    store.save();
    startSequence(FadeOutCoroutine());
}

void SettingManager::ClickCancel() {
    leaveScreen();
    startSequence(FadeOutCoroutine());
}

void SettingManager::ClickOptions() {
    leaveScreen();
    // Kept in a static member because this object goes with its scene; _adjust itself would be
    // lost while the options screen is open.
    _carriedAdjust = _adjust;
    OptionsManager::SetReturnScene("SettingScene");
    startSequence(FadeOutCoroutine(OptionsManager::SceneName));
}

void SettingManager::leaveScreen() {
    AdMobManager::Instance()->DestroyBanner(engine());
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySoundEffect(SoundEffect::Click, 1);
    }
}

engine::Sequence SettingManager::FadeInCoroutine() {
    // Five steps of -0.2 bring the panel from 1 down to 0; the fade out runs the same steps
    // upwards.
    co_await FadeSteps(_fadePanel, 1, -0.2f, 5, 0.1f);
}

// The name is taken by value, so the coroutine holds its own copy across the waits. A reference
// could outlive the caller's string before loadScene needs it.
engine::Sequence SettingManager::FadeOutCoroutine(std::string sceneName) {
    co_await FadeSteps(_fadePanel, 0, 0.2f, 5, 0.1f);
    engine().loadScene(std::move(sceneName));
}

} // namespace game
