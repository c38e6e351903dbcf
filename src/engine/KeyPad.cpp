/*
 * Turns key, button and stick events into the input sample of one frame. Events update what is
 * held, and a change from up to down also leaves a one-shot press, which waits in a field until
 * fill() takes it. Steering and fire are instead worked out in fill() from what is held at that
 * moment, so a key pressed and released between two fills still confirms or steps the focus but
 * does not steer.
 */
#include "engine/KeyPad.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// A stick pushed this far steps the focus.
constexpr float FocusStepAt = 0.6f;
// Held slow-steer button: the share of the steering left.
constexpr float SlowSteer = 0.5f;

// Opposite directions held together cancel to 0.
float axis(bool negative, bool positive) {
    return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

int keyIndex(Key key) {
    return static_cast<int>(key);
}

} // namespace

// Back and pause have a value for each kind of source, because press() records where they came
// from; steps and confirm are the same from a key or a button.
enum class KeyPad::Press : unsigned char {
    None,
    StepLeft,
    StepRight,
    StepUp,
    StepDown,
    Confirm,
    BackKey,
    BackGesture,
    BackPad,
    PauseKey,
    PausePad
};

bool KeyPad::keyHeld(Key key) const {
    const int index = keyIndex(key);
    // The range is checked first because bitset::test throws on an index outside it. Index 0 is
    // never held here, while for pad buttons it is an ordinary one.
    return index > 0 && index < KeyCount && keys_.test(static_cast<std::size_t>(index));
}

bool KeyPad::padHeld(PadButton button) const {
    const auto index = static_cast<std::size_t>(button);
    return index < pads_.size() && pads_.test(index);
}

bool KeyPad::held(Action action) const {
    const auto second = controls_.secondKey(action);
    const auto secondButton = controls_.secondButton(action);
    return keyHeld(controls_.key(action)) || padHeld(controls_.button(action)) ||
           (second && keyHeld(*second)) || (secondButton && padHeld(*secondButton));
}

KeyPad::Press KeyPad::pressOf(Key key) const {
    // Tested before the controls are asked, so no binding can change what this key does.
    if (key == Key::Back) {
        return Press::BackGesture;
    }
    // A key bound to no action becomes Action::Count and ends in the default case, as does
    // SlowSteer, which matters only while held.
    switch (controls_.actionOf(key).value_or(Action::Count)) {
    case Action::Left:
        return Press::StepLeft;
    case Action::Right:
        return Press::StepRight;
    case Action::Up:
        return Press::StepUp;
    case Action::Down:
        return Press::StepDown;
    case Action::Fire:
        // The second fire key only fires.
        return key == controls_.key(Action::Fire) ? Press::Confirm : Press::None;
    case Action::Back:
        return Press::BackKey;
    case Action::Pause:
        return Press::PauseKey;
    default:
        return Press::None;
    }
}

KeyPad::Press KeyPad::pressOf(PadButton button) const {
    switch (controls_.actionOf(button).value_or(Action::Count)) {
    case Action::Left:
        return Press::StepLeft;
    case Action::Right:
        return Press::StepRight;
    case Action::Up:
        return Press::StepUp;
    case Action::Down:
        return Press::StepDown;
    case Action::Fire:
        // As with the keys, a second fire button does not confirm; it fires through held().
        return button == controls_.button(Action::Fire) ? Press::Confirm : Press::None;
    case Action::Back:
        return Press::BackPad;
    case Action::Pause:
        return Press::PausePad;
    default:
        return Press::None;
    }
}

// Replaces the waiting step instead of adding to it: left and then up before one fill gives (0,
// 1), not (-1, 1).
void KeyPad::step(int x, int y) {
    focusX_ = x;
    focusY_ = y;
}

void KeyPad::press(Press what) {
    switch (what) {
    case Press::StepLeft:
        step(-1, 0);
        break;
    case Press::StepRight:
        step(1, 0);
        break;
    case Press::StepUp:
        step(0, 1);
        break;
    case Press::StepDown:
        step(0, -1);
        break;
    case Press::Confirm:
        confirm_ = true;
        break;
    case Press::BackKey:
        back_ = Input::Source::Key;
        break;
    case Press::BackGesture:
        back_ = Input::Source::Back;
        break;
    case Press::BackPad:
        back_ = Input::Source::Pad;
        break;
    case Press::PauseKey:
        pause_ = Input::Source::Key;
        break;
    case Press::PausePad:
        pause_ = Input::Source::Pad;
        break;
    case Press::None:
        break;
    }
}

void KeyPad::key(Key key, bool down) {
    const int index = keyIndex(key);
    if (index <= 0 || index >= KeyCount) {
        return;
    }
    const bool was = keys_.test(static_cast<std::size_t>(index));
    keys_.set(static_cast<std::size_t>(index), down);
    // A repeated down event for a key already held is not a new press.
    if (down && !was) {
        // Return is no action's: it presses the focused control.
        if (key == Key::Return || key == Key::KeypadEnter) {
            press(Press::Confirm);
        }
        press(pressOf(key));
        // The first key pressed since the last fill is kept, whether or not it has an action;
        // later ones do not replace it.
        if (keyPressed_ == Key::None) {
            keyPressed_ = key;
        }
    }
}

void KeyPad::padButton(PadButton button, bool down) {
    const auto index = static_cast<std::size_t>(button);
    if (index >= pads_.size()) {
        return;
    }
    const bool was = pads_.test(index);
    pads_.set(index, down);
    if (down && !was) {
        press(pressOf(button));
        if (!buttonPressed_) {
            buttonPressed_ = button;
        }
    }
}

void KeyPad::stick(float x, float y) {
    const auto pushed = [](float value) { return std::abs(value) >= FocusStepAt; };
    // Only crossing the threshold steps: x going from 0.5 to 0.7 does, from 0.7 to 0.9 does not,
    // and the stick must drop below 0.6 before it can step that way again. When both axes cross in
    // one call only x steps, and y is then already counted as pushed.
    if (pushed(x) && !pushed(stick_.x)) {
        step(x > 0 ? 1 : -1, 0);
    } else if (pushed(y) && !pushed(stick_.y)) {
        step(0, y > 0 ? 1 : -1);
    }
    // Stored last, since the tests above need the previous position.
    stick_ = {x, y};
}

void KeyPad::fill(Input::Sample& sample) {
    const float deadZone = controls_.deadZone;
    const auto stickAxis = [deadZone](float value) {
        // Values past the dead zone are not rescaled: with a dead zone of 0.2, 0.19 gives 0 and
        // 0.25 stays 0.25.
        return std::abs(value) < deadZone ? 0.0f : std::clamp(value, -1.0f, 1.0f);
    };
    const float x = axis(held(Action::Left), held(Action::Right)) + stickAxis(stick_.x);
    const float y = axis(held(Action::Down), held(Action::Up)) + stickAxis(stick_.y);
    const float slow = held(Action::SlowSteer) ? SlowSteer : 1.0f;
    // Clamped before slowing, so a key and the stick together cannot exceed the slowed limit: 1 +
    // 0.5 becomes 1 and then 0.5, where slowing first would leave 0.75.
    sample.steer = {std::clamp(x, -1.0f, 1.0f) * slow, std::clamp(y, -1.0f, 1.0f) * slow};
    sample.fire = held(Action::Fire);
    sample.focusX = std::exchange(focusX_, 0);
    sample.focusY = std::exchange(focusY_, 0);
    sample.confirm = std::exchange(confirm_, false);
    const auto back = std::exchange(back_, std::nullopt);
    sample.back = back.has_value();
    // Without a press this still reads Source::Back, so it means something only when sample.back
    // is true.
    sample.backFrom = back.value_or(Input::Source::Back);
    sample.pause = std::exchange(pause_, std::nullopt);
    sample.keyPressed = std::exchange(keyPressed_, Key::None);
    sample.buttonPressed = std::exchange(buttonPressed_, std::nullopt);
}

} // namespace engine
