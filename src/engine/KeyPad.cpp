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
    static constexpr std::array<std::pair<std::string_view, Key>, 15> Names{{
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

void KeyPad::step(int x, int y) {
    focusX_ = x;
    focusY_ = y;
}

void KeyPad::key(Key key, bool down) {
    const bool was = keyHeld(key);
    keys_[static_cast<std::size_t>(key)] = down;
    if (!down || was) {
        return;
    }
    switch (key) {
    case Key::Left:
    case Key::A:
        step(-1, 0);
        break;
    case Key::Right:
    case Key::D:
        step(1, 0);
        break;
    case Key::Up:
    case Key::W:
        step(0, 1);
        break;
    case Key::Down:
    case Key::S:
        step(0, -1);
        break;
    case Key::Return:
    case Key::Space:
        confirm_ = true;
        break;
    case Key::Escape:
        back_ = Input::Source::Key;
        break;
    case Key::Back:
        back_ = Input::Source::Back;
        break;
    case Key::P:
        pause_ = Input::Source::Key;
        break;
    default:
        break;
    }
}

void KeyPad::padButton(PadButton button, bool down) {
    const bool was = padHeld(button);
    pads_[static_cast<std::size_t>(button)] = down;
    if (!down || was) {
        return;
    }
    switch (button) {
    case PadButton::DpadLeft:
        step(-1, 0);
        break;
    case PadButton::DpadRight:
        step(1, 0);
        break;
    case PadButton::DpadUp:
        step(0, 1);
        break;
    case PadButton::DpadDown:
        step(0, -1);
        break;
    case PadButton::A:
        confirm_ = true;
        break;
    case PadButton::B:
        back_ = Input::Source::Pad;
        break;
    case PadButton::Start:
        pause_ = Input::Source::Pad;
        break;
    default:
        break;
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
    sample.steer = {std::clamp(x, -1.0f, 1.0f), std::clamp(y, -1.0f, 1.0f)};
    sample.fire =
        keyHeld(Key::Space) || keyHeld(Key::Z) || padHeld(PadButton::A) || padHeld(PadButton::X);
    sample.focusX = std::exchange(focusX_, 0);
    sample.focusY = std::exchange(focusY_, 0);
    sample.confirm = std::exchange(confirm_, false);
    sample.back = std::exchange(back_, std::nullopt);
    sample.pause = std::exchange(pause_, std::nullopt);
}

} // namespace engine
