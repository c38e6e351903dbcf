#include "engine/KeyPad.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// A stick must be pushed this far to steer (worn sticks rest off centre) or to step the focus.
constexpr float DeadZone = 0.25f;
constexpr float FocusStepAt = 0.6f;
// Held slow-steer button: the share of the steering left.
constexpr float SlowSteer = 0.5f;

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

template <class E, std::size_t N>
std::optional<E> named(const std::array<std::pair<std::string_view, E>, N>& table,
                       std::string_view name) {
    for (const auto& [text, value] : table) {
        if (sameName(text, name)) {
            return value;
        }
    }
    return std::nullopt;
}

float axis(bool negative, bool positive) {
    return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

} // namespace

std::optional<Key> keyNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Key>, 16> Names{{
        {"Left", Key::Left},
        {"Right", Key::Right},
        {"Up", Key::Up},
        {"Down", Key::Down},
        {"W", Key::W},
        {"A", Key::A},
        {"S", Key::S},
        {"D", Key::D},
        {"Space", Key::Space},
        {"Z", Key::Z},
        {"X", Key::X},
        {"P", Key::P},
        {"Return", Key::Return},
        {"Escape", Key::Escape},
        {"AC Back", Key::Back},
        {"Left Shift", Key::LeftShift},
    }};
    return named(Names, name);
}

std::optional<PadButton> padButtonNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, PadButton>, 15> Names{{
        {"a", PadButton::A},
        {"b", PadButton::B},
        {"x", PadButton::X},
        {"y", PadButton::Y},
        {"back", PadButton::Back},
        {"guide", PadButton::Guide},
        {"start", PadButton::Start},
        {"leftstick", PadButton::LeftStick},
        {"rightstick", PadButton::RightStick},
        {"leftshoulder", PadButton::LeftShoulder},
        {"rightshoulder", PadButton::RightShoulder},
        {"dpup", PadButton::DpadUp},
        {"dpdown", PadButton::DpadDown},
        {"dpleft", PadButton::DpadLeft},
        {"dpright", PadButton::DpadRight},
    }};
    return named(Names, name);
}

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

KeyPad::Press KeyPad::pressOf(Key key) {
    switch (key) {
    case Key::Left:
    case Key::A:
        return Press::StepLeft;
    case Key::Right:
    case Key::D:
        return Press::StepRight;
    case Key::Up:
    case Key::W:
        return Press::StepUp;
    case Key::Down:
    case Key::S:
        return Press::StepDown;
    case Key::Return:
    case Key::Space:
        return Press::Confirm;
    case Key::Escape:
        return Press::BackKey;
    case Key::Back:
        return Press::BackGesture;
    case Key::P:
        return Press::PauseKey;
    default:
        return Press::None;
    }
}

KeyPad::Press KeyPad::pressOf(PadButton button) {
    switch (button) {
    case PadButton::DpadLeft:
        return Press::StepLeft;
    case PadButton::DpadRight:
        return Press::StepRight;
    case PadButton::DpadUp:
        return Press::StepUp;
    case PadButton::DpadDown:
        return Press::StepDown;
    case PadButton::A:
        return Press::Confirm;
    case PadButton::B:
        return Press::BackPad;
    case PadButton::Start:
        return Press::PausePad;
    default:
        return Press::None;
    }
}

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
    const bool was = std::exchange(keys_[static_cast<std::size_t>(key)], down);
    if (down && !was) {
        press(pressOf(key));
    }
}

void KeyPad::padButton(PadButton button, bool down) {
    const bool was = std::exchange(pads_[static_cast<std::size_t>(button)], down);
    if (down && !was) {
        press(pressOf(button));
    }
}

void KeyPad::stick(float x, float y) {
    const auto pushed = [](float value) { return std::abs(value) >= FocusStepAt; };
    if (pushed(x) && !pushed(stick_.x)) {
        step(x > 0 ? 1 : -1, 0);
    } else if (pushed(y) && !pushed(stick_.y)) {
        step(0, y > 0 ? 1 : -1);
    }
    stick_ = {x, y};
}

void KeyPad::fill(Input::Sample& sample) {
    const auto stickAxis = [](float value) {
        return std::abs(value) < DeadZone ? 0.0f : std::clamp(value, -1.0f, 1.0f);
    };
    const float x = axis(keyHeld(Key::Left) || keyHeld(Key::A) || padHeld(PadButton::DpadLeft),
                         keyHeld(Key::Right) || keyHeld(Key::D) || padHeld(PadButton::DpadRight)) +
                    stickAxis(stick_.x);
    const float y = axis(keyHeld(Key::Down) || keyHeld(Key::S) || padHeld(PadButton::DpadDown),
                         keyHeld(Key::Up) || keyHeld(Key::W) || padHeld(PadButton::DpadUp)) +
                    stickAxis(stick_.y);
    const float slow =
        keyHeld(Key::LeftShift) || padHeld(PadButton::LeftShoulder) ? SlowSteer : 1.0f;
    sample.steer = {std::clamp(x, -1.0f, 1.0f) * slow, std::clamp(y, -1.0f, 1.0f) * slow};
    sample.fire =
        keyHeld(Key::Space) || keyHeld(Key::Z) || padHeld(PadButton::A) || padHeld(PadButton::X);
    sample.focusX = std::exchange(focusX_, 0);
    sample.focusY = std::exchange(focusY_, 0);
    sample.confirm = std::exchange(confirm_, false);
    const auto back = std::exchange(back_, std::nullopt);
    sample.back = back.has_value();
    sample.backFrom = back.value_or(Input::Source::Back);
    sample.pause = std::exchange(pause_, std::nullopt);
}

} // namespace engine
