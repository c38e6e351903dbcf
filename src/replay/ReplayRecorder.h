#pragma once

#include "replay/Replay.h"

#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace replay {

// Records every frame the engine runs from the start of a scene: the start itself (clock,
// difficulty, stored settings, seed), then each frame's seconds, screen and input, and every
// few seconds a hash of the game's state for playback to compare.
class ReplayRecorder {
  public:
    explicit ReplayRecorder(engine::Engine& engine);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Begins a recording as the scene is about to be built (before any of its behaviours
    // exist): notes the start and reseeds the random numbers with start.seed. The caller fills
    // in the game's version, the content's fingerprint, the seed, the stage and invincibility.
    void start(Replay start, const std::string& scene);
    bool recording() const { return current_.has_value(); }
    // Ends the recording and hands it over; nullopt when none runs.
    std::optional<Replay> stop();

  private:
    float record(float dt);

    engine::Engine* engine_;
    std::optional<Replay> current_;
    // The recording holds as many frames as a replay may; later frames are not kept.
    bool full_ = false;
};

} // namespace replay
