#pragma once

#include <cstdint>

namespace engine {

// The engine's time: frame count, scaled and unscaled time, and the global time scale.
class Clock {
  public:
    // The game pauses at 0 and plays at 1; nothing it does runs faster. A replay's start is
    // held to this range.
    static constexpr float MaxTimeScale = 1;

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

    Snapshot snapshot() const { return now_; }
    void restore(const Snapshot& s) { now_ = s; }

    // Starts a new frame of dt unscaled seconds.
    void advance(float dt) {
        ++now_.frame;
        now_.unscaledDelta = dt;
        now_.delta = dt * now_.timeScale;
        now_.time += static_cast<double>(now_.delta);
        now_.unscaledTime += static_cast<double>(dt);
    }

    std::uint64_t frame() const { return now_.frame; }
    // Scaled seconds of the current frame.
    float delta() const { return now_.delta; }
    float unscaledDelta() const { return now_.unscaledDelta; }
    // Scaled seconds since the engine started.
    double time() const { return now_.time; }
    double unscaledTime() const { return now_.unscaledTime; }
    float timeScale() const { return now_.timeScale; }
    void setTimeScale(float scale) { now_.timeScale = scale; }

  private:
    Snapshot now_;
};

} // namespace engine
