#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A key by its place on the keyboard: SDL's scancode (the USB usage number), so that WASD
// stays put on every layout. The ones the game names are listed; any other number below
// KeyCount is a key too.
enum class Key : std::uint16_t {
    None = 0,
    A = 4,
    D = 7,
    P = 19,
    S = 22,
    W = 26,
    X = 27,
    Z = 29,
    Return = 40,
    Escape = 41,
    Space = 44,
    F11 = 68,
    Right = 79,
    Left = 80,
    Down = 81,
    Up = 82,
    KeypadEnter = 88,
    LeftShift = 225,
    // The phone's back gesture.
    Back = 270,
};
inline constexpr int KeyCount = 512;

// A game-controller button, numbered as SDL numbers them.
enum class PadButton : std::uint8_t {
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
    Misc,
    Paddle1,
    Paddle2,
    Paddle3,
    Paddle4,
    Touchpad,
    Count
};
inline constexpr int PadButtonCount = static_cast<int>(PadButton::Count);

// What the player can give a key and a pad button of their own.
enum class Action : std::uint8_t { Up, Down, Left, Right, Fire, Pause, Back, SlowSteer, Count };
inline constexpr std::size_t ActionCount = static_cast<std::size_t>(Action::Count);

// The player's controls: one key and one pad button for each action, no two actions sharing
// one, and how far the stick must be pushed to steer. Beside them a few keys always work:
// Return and the keypad's Enter press the focused control (as the fire key and button do), the
// back gesture goes back, the left stick steers; and the second keys W, S, A, D (steering), Z
// (fire) and the pad's X (fire) keep their action while no action has been given them.
struct Controls {
    static constexpr std::array<Key, ActionCount> DefaultKeys{
        Key::Up, Key::Down, Key::Left, Key::Right, Key::Space, Key::P, Key::Escape, Key::LeftShift};
    static constexpr std::array<PadButton, ActionCount> DefaultButtons{
        PadButton::DpadUp, PadButton::DpadDown, PadButton::DpadLeft, PadButton::DpadRight,
        PadButton::A,      PadButton::Start,    PadButton::B,        PadButton::LeftShoulder};
    // Worn sticks rest off centre.
    static constexpr float DefaultDeadZone = 0.25f;

    std::array<Key, ActionCount> keys = DefaultKeys;
    std::array<PadButton, ActionCount> buttons = DefaultButtons;
    float deadZone = DefaultDeadZone;

    Key key(Action action) const { return keys[static_cast<std::size_t>(action)]; }
    PadButton button(Action action) const { return buttons[static_cast<std::size_t>(action)]; }
    // The action the key does: its own, or a second key's while nobody has it.
    std::optional<Action> actionOf(Key key) const;
    std::optional<Action> actionOf(PadButton button) const;
    // The action's second key or button, while no action has been given it.
    std::optional<Key> secondKey(Action action) const;
    std::optional<PadButton> secondButton(Action action) const;
    // Gives the action the key; an action that had it takes the one given away, so no action
    // is ever left without a key. Same for buttons.
    void bind(Action action, Key key);
    void bind(Action action, PadButton button);

    bool operator==(const Controls&) const = default;
};

// "Up", "Down", "Left", "Right", "Fire", "Pause", "Back", "SlowSteer": as content and
// messages name them.
std::string_view actionName(Action action);

// A key the player may give an action: a real one, not one the game keeps for itself (Return
// and the keypad's Enter press the focused control, F11 switches the window to full screen,
// the back gesture goes back).
bool bindable(Key key);

// SDL's key names ("Left", "Space", "Escape", "AC Back", "Left Shift", ...) and
// game-controller button names ("a", "start", "dpup", ...), any case; nullopt for none.
std::optional<Key> keyNamed(std::string_view name);
std::optional<PadButton> padButtonNamed(std::string_view name);
// Short names for a screen ("L SHIFT", "D-UP"); "KEY 100" for a key without one.
std::string keyLabel(Key key);
std::string padButtonLabel(PadButton button);

} // namespace engine
