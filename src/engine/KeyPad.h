#pragma once

#include "engine/Input.h"

#include <array>
#include <optional>
#include <string_view>

namespace engine {

// The keys and gamepad buttons the game answers to, by the names SDL gives them.
enum class Key : unsigned char {
    Left,
    Right,
    Up,
    Down,
    W,
    A,
    S,
    D,
    Space,
    Z,
    X,
    P,
    Return,
    Escape,
    Back,
    LeftShift,
    Count
};
enum class PadButton : unsigned char {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

// SDL's key names ("Left", "Space", "Escape", "AC Back", ...) and game-controller button
// names ("a", "start", "dpup", ...), any case; nullopt for one the game does not use.
std::optional<Key> keyNamed(std::string_view name);
std::optional<PadButton> padButtonNamed(std::string_view name);

// What the keyboard and gamepads mean to the game, from their presses and releases: arrows,
// WASD, the d-pad and the left stick steer and step the interface's focus; Space, Z and the
// pad's A and X fire; Return, Space and A press the focused control; Esc, the back key and
// the pad's B go back; P and Start pause; Left Shift and the pad's left shoulder, held,
// halve the steering for precise dodging. Both hosts feed it, so a scripted key does what a
// real one does.
class KeyPad {
  public:
    void key(Key key, bool down);
    void padButton(PadButton button, bool down);
    // The left stick, -1 to 1 on each axis, y up.
    void stick(float x, float y);
    // Writes steering, fire and this frame's focus steps, confirm, back and pause into the
    // sample; the presses are taken, so the next frame sees them no more.
    void fill(Input::Sample& sample);

  private:
    bool keyHeld(Key key) const { return keys_[static_cast<std::size_t>(key)]; }
    bool padHeld(PadButton button) const { return pads_[static_cast<std::size_t>(button)]; }
    void step(int x, int y);
    // What pressing a key or button does, beside what holding it does.
    enum class Press : unsigned char;
    static Press pressOf(Key key);
    static Press pressOf(PadButton button);
    void press(Press what);

    std::array<bool, static_cast<std::size_t>(Key::Count)> keys_{};
    std::array<bool, static_cast<std::size_t>(PadButton::Count)> pads_{};
    Vec2 stick_;
    int focusX_ = 0;
    int focusY_ = 0;
    bool confirm_ = false;
    std::optional<Input::Source> back_;
    std::optional<Input::Source> pause_;
};

} // namespace engine
