#pragma once

#include "engine/Math.h"

#include <functional>
#include <optional>
#include <utility>

namespace engine {

// The one pointer (the mouse's left button or the first finger; positions are screen pixels
// with the origin at the bottom left), and beside it the keyboard and gamepads: steering, fire,
// moving and pressing the interface's focus, and requests to go back or to pause.
class Input {
  public:
    // Where a back or pause request came from.
    enum class Source : unsigned char { Key, Back, Pad, Focus, Button };

    // All of one frame's input from the backend, in one plain value.
    struct Sample {
        bool down = false;
        Vec2 position;
        // Keyboard and gamepad steering, -1 to 1 on each axis, y up.
        Vec2 steer{};
        bool fire = false;
        // Pressed this frame: a step of the interface's focus (-1, 0 or 1 on each axis, y up)
        // and pressing the focused control.
        int focusX = 0;
        int focusY = 0;
        bool confirm = false;
        // Asked for by this frame's keys and buttons.
        std::optional<Source> back{};
        std::optional<Source> pause{};
    };

    // Called by the backend before each frame with the input as it is now.
    void beginFrame(Sample sample) {
        if (source_) {
            const Sample pointer = source_();
            sample.down = pointer.down;
            sample.position = pointer.position;
        }
        pressed_ = sample.down && !held_;
        released_ = !sample.down && held_;
        held_ = sample.down;
        position_ = sample.position;
        fireReleased_ = !sample.fire && keys_.fire;
        keys_ = sample;
        back_ = sample.back ? sample.back : std::exchange(backRequested_, std::nullopt);
        pause_ = sample.pause ? sample.pause : std::exchange(pauseRequested_, std::nullopt);
    }

    // While set, the pointer comes from here in place of the backend's (the game flying
    // itself); the backend's own pointer is ignored. An empty function hands it back.
    void setSource(std::function<Sample()> source) { source_ = std::move(source); }

    // A request to go back (Esc, the phone's back gesture, a gamepad's B) that arrives between
    // frames, outside a sample (the browser's back gesture), seen by the game in the one frame
    // that follows.
    void requestBack(Source from = Source::Back) { backRequested_ = from; }
    bool backPressed() const { return back_.has_value(); }
    std::optional<Source> back() const { return back_; }
    // A request to pause or resume (P, a gamepad's Start, the window losing focus), seen in the
    // frame that follows as back requests are.
    void requestPause(Source from) { pauseRequested_ = from; }
    std::optional<Source> pause() const { return pause_; }

    bool held() const { return held_; }
    // Went down this frame: the first touch of a drag.
    bool pressed() const { return pressed_; }
    bool released() const { return released_; }
    Vec2 position() const { return position_; }
    int touchCount() const { return held_ ? 1 : 0; }

    Vec2 steer() const { return keys_.steer; }
    bool fireHeld() const { return keys_.fire; }
    bool fireReleased() const { return fireReleased_; }
    int focusX() const { return keys_.focusX; }
    int focusY() const { return keys_.focusY; }
    bool confirmPressed() const { return keys_.confirm; }

    bool multiTouch() const { return multiTouch_; }
    void setMultiTouch(bool on) { multiTouch_ = on; }

  private:
    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
    Vec2 position_;
    Sample keys_;
    bool fireReleased_ = false;
    bool multiTouch_ = true;
    std::optional<Source> backRequested_;
    std::optional<Source> back_;
    std::optional<Source> pauseRequested_;
    std::optional<Source> pause_;
    std::function<Sample()> source_;
};

} // namespace engine
