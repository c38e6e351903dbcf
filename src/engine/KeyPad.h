#pragma once

#include "engine/Controls.h"
#include "engine/Input.h"

#include <bitset>
#include <optional>

namespace engine {

// What the keyboard and gamepads mean to the game, from their presses and releases, through
// the player's controls: the steering keys and buttons (and the left stick) steer and step
// the interface's focus; the fire key and button fire and press the focused control, as
// Return does; the back key and button (and the back gesture) go back; the pause key and
// button pause; the slow-steer key and button, held, halve the steering for precise dodging.
// Both hosts feed it, so a scripted key does what a real one does.
class KeyPad {
  public:
    // From the next press on; what is held is read through them at the next fill.
    void setControls(const Controls& controls) { controls_ = controls; }

    void key(Key key, bool down);
    void padButton(PadButton button, bool down);
    // The left stick, -1 to 1 on each axis, y up.
    void stick(float x, float y);
    // Writes steering, fire and this frame's focus steps, confirm, back, pause and first
    // presses into the sample; the presses are taken, so the next frame sees them no more.
    void fill(Input::Sample& sample);

  private:
    bool keyHeld(Key key) const;
    bool padHeld(PadButton button) const;
    // A key or button of the action (its own or its second) is held.
    bool held(Action action) const;
    void step(int x, int y);
    // What pressing a key or button does through its action, beside what holding it does.
    enum class Press : unsigned char;
    Press pressOf(Key key) const;
    Press pressOf(PadButton button) const;
    void press(Press what);

    Controls controls_;
    std::bitset<KeyCount> keys_;
    std::bitset<PadButtonCount> pads_;
    Vec2 stick_;
    int focusX_ = 0;
    int focusY_ = 0;
    bool confirm_ = false;
    std::optional<Input::Source> back_;
    std::optional<Input::Source> pause_;
    Key keyPressed_ = Key::None;
    std::optional<PadButton> buttonPressed_;
};

} // namespace engine
