#pragma once

#include "engine/headless/MemoryStore.h"
#include "replay/Replay.h"

#include <string>

namespace engine {
class Engine;
}

namespace replay {

// Plays a replay on an engine: puts back its start (clock, random numbers, difficulty, the
// stored settings on a throw-away store), builds its first scene, then gives every frame its
// recorded seconds, screen and input in place of the host's, comparing the game's state with
// the recording's at every state check and stopping at the first difference. The player's own store
// is never touched. The game's launch options (stage, invincibility) are the caller's to set first.
class ReplayPlayer {
  public:
    ReplayPlayer(engine::Engine& engine, Replay replay);
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    void start();
    // Every recorded frame has run, or the game drifted from the recording.
    bool finished() const { return next_ >= replay_.frames.size() || !drift_.empty(); }
    // One line naming the frame at which the game's state first differed from the
    // recording's; empty while they agree.
    const std::string& drift() const { return drift_; }
    // How many of the recording's state checks have matched so far.
    std::size_t checksMatched() const { return checked_; }
    std::size_t checkCount() const { return replay_.checks.size(); }

  private:
    const ReplayFrame& upcoming() const;
    float play(float dt);

    engine::Engine* engine_;
    Replay replay_;
    engine::MemoryStore store_;
    std::size_t next_ = 0;
    std::size_t checked_ = 0;
    std::string drift_;
};

} // namespace replay
