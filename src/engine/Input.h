#pragma once

#include "engine/Controls.h"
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

    // Everything the game reads of the player in one frame, in one plain value.
    struct Sample {
        bool down = false;
        Vec2 position;
        // Go back (Esc, the phone's back gesture, a gamepad's B), and from where.
        bool back = false;
        Source backFrom = Source::Back;
        // Keyboard and gamepad steering, -1 to 1 on each axis, y up.
        Vec2 steer{};
        bool fire = false;
        // Pressed this frame: a step of the interface's focus (-1, 0 or 1 on each axis, y up)
        // and pressing the focused control.
        int focusX = 0;
        int focusY = 0;
        bool confirm = false;
        // Pause or resume (P, a gamepad's Start, the window losing focus), and from where.
        std::optional<Source> pause{};
        // The first key and pad button that went down since the frame before, whatever they
        // do: for a screen that waits for one to give to an action.
        Key keyPressed = Key::None;
        std::optional<PadButton> buttonPressed{};
        bool operator==(const Sample&) const = default;
    };

    // Called by the backend before each frame with the input as it is now. While the engine
    // is paused no frame runs, so nothing is taken: a press or release made meanwhile is seen
    // by the first frame that runs, as the frame before it would tell it (and as a replay of
    // those frames tells it).
    void beginFrame(Sample sample) {
        if (paused_) {
            return;
        }
        if (auto requested = std::exchange(backRequested_, std::nullopt);
            requested && !sample.back) {
            sample.back = true;
            sample.backFrom = *requested;
        }
        if (auto requested = std::exchange(pauseRequested_, std::nullopt); !sample.pause) {
            sample.pause = requested;
        }
        backend_ = sample;
        if (source_) {
            sample = source_();
        }
        pressed_ = sample.down && !held_;
        released_ = !sample.down && held_;
        held_ = sample.down;
        fireReleased_ = !sample.fire && current_.fire;
        current_ = sample;
    }

    // While set, the whole frame's input comes from here in place of the backend's (the game
    // flying itself, a replay); the backend's own is ignored. An empty function hands it back.
    void setSource(std::function<Sample()> source) { source_ = std::move(source); }
    bool hasSource() const { return static_cast<bool>(source_); }
    // What the backend gave this frame, even while a source stands in for it: a demo watches
    // it to end at the first touch.
    const Sample& backendSample() const { return backend_; }
    // What the game sees this frame.
    const Sample& sample() const { return current_; }

    // A request to go back that arrives between frames, outside a sample (the page's back
    // gesture), seen by the game in the one frame that follows.
    void requestBack(Source from = Source::Back) { backRequested_ = from; }
    bool backPressed() const { return current_.back; }
    std::optional<Source> back() const {
        return current_.back ? std::optional(current_.backFrom) : std::nullopt;
    }
    // A request to pause or resume that arrives between frames (the window losing focus), seen
    // in the frame that follows as back requests are.
    void requestPause(Source from) { pauseRequested_ = from; }
    std::optional<Source> pause() const { return current_.pause; }

    bool held() const { return held_; }
    // Went down this frame: the first touch of a drag.
    bool pressed() const { return pressed_; }
    bool released() const { return released_; }
    Vec2 position() const { return current_.position; }
    int touchCount() const { return held_ ? 1 : 0; }

    Vec2 steer() const { return current_.steer; }
    bool fireHeld() const { return current_.fire; }
    bool fireReleased() const { return fireReleased_; }
    int focusX() const { return current_.focusX; }
    int focusY() const { return current_.focusY; }
    bool confirmPressed() const { return current_.confirm; }

    void setPaused(bool paused) { paused_ = paused; }

    // The player's keys and buttons, through which the host reads the keyboard and gamepads.
    const Controls& controls() const { return controls_; }
    void setControls(const Controls& controls) { controls_ = controls; }

    bool multiTouch() const { return multiTouch_; }
    void setMultiTouch(bool on) { multiTouch_ = on; }

  private:
    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
    bool fireReleased_ = false;
    Sample current_;
    bool multiTouch_ = true;
    std::optional<Source> backRequested_;
    std::optional<Source> pauseRequested_;
    bool paused_ = false;
    Sample backend_;
    std::function<Sample()> source_;
    Controls controls_;
};

} // namespace engine
