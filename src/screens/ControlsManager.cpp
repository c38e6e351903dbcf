/*
 * Rebinds actions to keys and pad buttons by way of one optional record, _waiting, set only while
 * a press is awaited. A row's ControlBinding calls Capture, which fills the record and holds the
 * UI; onUpdate then hands each frame to listen, which ends through keep on a usable press or
 * straight in endCapture on one that cancels. Both routes clear the record and release the UI
 * together. The rows are not told of a change: they read the input's controls again at each
 * update. Leaving fades out first and loads the options scene afterwards, with _leaving shutting
 * out further choices.
 */
#include "screens/ControlsManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "game/PlayerControls.h"
#include "playfield/ScreenFade.h"
#include "screens/OptionsManager.h"
#include "sound/AudioManager.h"

#include <utility>

namespace game {

// Walks the enum by index, so names[i] belongs to the action whose value is i; this relies on the
// actions being numbered from 0 without gaps.
std::vector<std::string> ActionNames() {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < engine::ActionCount; ++i) {
        names.emplace_back(engine::actionName(static_cast<engine::Action>(i)));
    }
    return names;
}

void ControlsManager::onStart() {
    engine().ui().focusFirst(scene());
    startSequence(FadeInCoroutine());
}

void ControlsManager::onDestroyed() {
    // The hold is set on the engine's UI, not on this object, so a screen destroyed in mid-capture
    // has to release it or the next scene could start with its controls held.
    if (_waiting) {
        engine().ui().setHeld(false);
    }
}

void ControlsManager::onUpdate() {
    // Back belongs to listen during a capture: returning here keeps a press that cancels the wait
    // from also leaving the screen.
    if (_waiting) {
        listen(*_waiting);
        return;
    }
    if (engine().input().backPressed()) {
        ClickBack();
    }
}

void ControlsManager::Capture(engine::Action action, bool pad) {
    if (_leaving) {
        return;
    }
    click();
    // The deadline is on the unscaled clock, so slowed or paused game time does not stretch it: a
    // row chosen at 12.0 s gives up on the first frame at or past 17.0 s.
    _waiting = Waiting{action, pad, engine().clock().frame(),
                       engine().clock().unscaledTime() + CaptureSeconds};
    // The rest of the screen stands still until the answer.
    engine().ui().setHeld(true);
    if (engine::Text* prompt = _prompt.get()) {
        prompt->text = pad ? "PRESS A BUTTON" : "PRESS A KEY";
    }
}

bool ControlsManager::capturing(engine::Action action, bool pad) const {
    return _waiting && _waiting->action == action && _waiting->pad == pad;
}

void ControlsManager::listen(const Waiting& waiting) {
    const engine::Input& input = engine().input();
    // Without this skip, a row chosen by key could be bound to that very key when onUpdate runs
    // later in the same frame.
    if (engine().clock().frame() == waiting.frame) {
        return;
    }
    const engine::Input::Sample& sample = input.sample();
    // A copy: bind alters it alone, and the live controls stay as they were for keep to compare
    // with.
    engine::Controls controls = input.controls();
    // Tested before the cancelling conditions, so a bindable key is taken even if a tap or the
    // deadline falls in the same frame.
    if (!waiting.pad && engine::bindable(sample.keyPressed)) {
        controls.bind(waiting.action, sample.keyPressed);
        keep(controls);
    } else if (waiting.pad && sample.buttonPressed) {
        controls.bind(waiting.action, *sample.buttonPressed);
        keep(controls);
    } else if (input.pressed() || (input.back() == engine::Input::Source::Back) ||
               (waiting.pad ? sample.keyPressed != engine::Key::None
                            : sample.buttonPressed.has_value()) ||
               engine().clock().unscaledTime() >= waiting.until) {
        endCapture("");
    }
}

void ControlsManager::keep(const engine::Controls& controls) {
    // Copied before setControls replaces them, since the loop below needs the old bindings to see
    // what changed.
    const engine::Controls before = engine().input().controls();
    engine::Store& store = engine().store();
    WriteControls(store, controls);
    store.save();
    engine().input().setControls(controls);
    // Name the action that gave its key or button away.
    std::string told;
    for (std::size_t i = 0; i < engine::ActionCount; ++i) {
        const auto action = static_cast<engine::Action>(i);
        // If Fire had Z and another action X, giving X to Fire leaves the other with Z, so the
        // other differs from before and is the one named.
        const bool swapped = _waiting && action != _waiting->action &&
                             (controls.key(action) != before.key(action) ||
                              controls.button(action) != before.button(action));
        if (swapped) {
            told = "Swapped with " + rowCaption(action);
        }
    }
    // Comes last because it resets _waiting, which the loop reads.
    endCapture(std::move(told));
}

std::string ControlsManager::rowCaption(engine::Action action) {
    // The player knows an action by its row's caption ("Slow"), not by its code name.
    const std::string name(engine::actionName(action));
    // The row is found by its object path, so renaming a row in the scene loses only its caption:
    // the code name is shown instead.
    if (engine::GameObject* caption = scene().find("Canvas/" + name + "Row/Caption")) {
        if (const auto* text = caption->getComponent<engine::Text>()) {
            return text->text;
        }
    }
    return name;
}

void ControlsManager::endCapture(std::string told) {
    // listen's parameter refers into _waiting and dangles from here on, so nothing may read it
    // once keep or endCapture has returned.
    _waiting.reset();
    engine().ui().setHeld(false);
    if (engine::Text* prompt = _prompt.get()) {
        prompt->text = std::move(told);
    }
    click();
}

void ControlsManager::ClickReset() {
    if (_leaving) {
        return;
    }
    engine::Store& store = engine().store();
    // A default-constructed Controls is what counts as the defaults.
    const engine::Controls defaults;
    WriteControls(store, defaults);
    store.save();
    engine().input().setControls(defaults);
    if (engine::Text* prompt = _prompt.get()) {
        prompt->text = "Defaults restored";
    }
    click();
}

void ControlsManager::ClickBack() {
    // A second press while the fade runs changes nothing.
    if (_leaving) {
        return;
    }
    // Capture and ClickReset test this flag too, so no binding changes while the fade runs.
    _leaving = true;
    click();
    startSequence(FadeOutCoroutine());
}

void ControlsManager::click() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySoundEffect(SoundEffect::Click, 1);
    }
}

engine::Sequence ControlsManager::FadeInCoroutine() {
    // 1 + 5 x -0.2 = 0: step and count must be changed together for the run to end at 0.
    co_await FadeSteps(_fadePanel, 1, -0.2f, 5, 0.1f);
}

engine::Sequence ControlsManager::FadeOutCoroutine() {
    co_await FadeSteps(_fadePanel, 0, 0.2f, 5, 0.1f);
    engine().loadScene(OptionsManager::SceneName);
}

void ControlBinding::Choose() {
    if (ControlsManager* manager = _manager.get()) {
        manager->Capture(_action, _pad);
    }
}

void ControlBinding::onUpdate() {
    engine::Text* label = _label.get();
    if (label == nullptr) {
        return;
    }
    const ControlsManager* manager = _manager.get();
    // The screen's own wait decides, so the label returns to the binding at the first update after
    // a capture ends, whichever way it ended.
    if (manager != nullptr && manager->capturing(_action, _pad)) {
        label->text = "...";
        return;
    }
    const engine::Controls& controls = engine().input().controls();
    label->text = _pad ? engine::padButtonLabel(controls.button(_action))
                       : engine::keyLabel(controls.key(_action));
}

} // namespace game
