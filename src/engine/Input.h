#pragma once

#include "engine/Math.h"

#include <functional>
#include <utility>

namespace engine {

// The one pointer: the mouse's left button or the first finger. Positions are screen pixels
// with the origin at the bottom left.
class Input {
  public:
    // Everything the game reads of the player in one frame.
    struct Sample {
        bool down = false;
        Vec2 position;
        // Go back (Esc, the phone's back gesture).
        bool back = false;
        bool operator==(const Sample&) const = default;
    };

    // Called by the backend before each frame with the pointer as it is now. While the engine
    // is paused no frame runs, so nothing is taken: a press or release made meanwhile is seen
    // by the first frame that runs, as the frame before it would tell it (and as a replay of
    // those frames tells it).
    void beginFrame(Sample sample) {
        if (paused_) {
            return;
        }
        sample.back = sample.back || std::exchange(backRequested_, false);
        backend_ = sample;
        if (source_) {
            sample = source_();
        }
        pressed_ = sample.down && !held_;
        released_ = !sample.down && held_;
        held_ = sample.down;
        position_ = sample.position;
        backPressed_ = sample.back;
    }

    // While set, the whole frame's input comes from here in place of the backend's (the game
    // flying itself, a replay); the backend's own is ignored. An empty function hands it back.
    void setSource(std::function<Sample()> source) { source_ = std::move(source); }
    bool hasSource() const { return static_cast<bool>(source_); }
    // What the backend gave this frame, even while a source stands in for it: a demo watches
    // it to end at the first touch.
    const Sample& backendSample() const { return backend_; }
    // What the game sees this frame.
    Sample sample() const { return {held_, position_, backPressed_}; }

    // A request to go back (Esc, the phone's back gesture), made by the backend whenever it
    // arrives and seen by the game in the one frame that follows.
    void requestBack() { backRequested_ = true; }
    bool backPressed() const { return backPressed_; }

    bool held() const { return held_; }
    // Went down this frame: the first touch of a drag.
    bool pressed() const { return pressed_; }
    bool released() const { return released_; }
    Vec2 position() const { return position_; }
    int touchCount() const { return held_ ? 1 : 0; }

    void setPaused(bool paused) { paused_ = paused; }

    bool multiTouch() const { return multiTouch_; }
    void setMultiTouch(bool on) { multiTouch_ = on; }

  private:
    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
    Vec2 position_;
    bool multiTouch_ = true;
    bool backRequested_ = false;
    bool backPressed_ = false;
    bool paused_ = false;
    Sample backend_;
    std::function<Sample()> source_;
};

} // namespace engine
