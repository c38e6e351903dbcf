#pragma once

#include <cstdint>

namespace engine {

// The engine's time: frame count, scaled and unscaled time, and the global time scale.
class Clock {
  public:
    // Everything the clock holds, so that a replay can start where its recording started.
    struct Snapshot {
        std::uint64_t frame = 0;
        float delta = 0;
        float unscaledDelta = 0;
        double time = 0;
        double unscaledTime = 0;
        float timeScale = 1;
        bool operator==(const Snapshot&) const = default;
    };

    Snapshot snapshot() const {
        return {frame_, delta_, unscaledDelta_, time_, unscaledTime_, timeScale_};
    }
    void restore(const Snapshot& s) {
        frame_ = s.frame;
        delta_ = s.delta;
        unscaledDelta_ = s.unscaledDelta;
        time_ = s.time;
        unscaledTime_ = s.unscaledTime;
        timeScale_ = s.timeScale;
    }

    // Starts a new frame of dt unscaled seconds.
    void advance(float dt) {
        ++frame_;
        unscaledDelta_ = dt;
        delta_ = dt * timeScale_;
        time_ += static_cast<double>(delta_);
        unscaledTime_ += static_cast<double>(dt);
    }

    std::uint64_t frame() const { return frame_; }
    // Scaled seconds of the current frame.
    float delta() const { return delta_; }
    float unscaledDelta() const { return unscaledDelta_; }
    // Scaled seconds since the engine started.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

  private:
    std::uint64_t frame_ = 0;
    float delta_ = 0;
    float unscaledDelta_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    float timeScale_ = 1;
};

} // namespace engine
