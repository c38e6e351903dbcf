#pragma once

#include "engine/headless/MemoryStore.h"
#include "replay/Replay.h"

namespace engine {
class Engine;
}

namespace replay {

// Plays a replay on an engine: puts back its start (clock, random numbers, difficulty, the
// stored settings on a throw-away store), builds its first scene, then gives every frame its
// recorded seconds, screen and input in place of the host's. The player's own store is never
// touched. The game's launch options (stage, invincibility) are the caller's to set first.
class ReplayPlayer {
  public:
    ReplayPlayer(engine::Engine& engine, Replay replay);
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    void start();
    // Every recorded frame has run.
    bool finished() const { return next_ >= replay_.frames.size(); }

  private:
    const ReplayFrame& upcoming() const;
    float play(float dt);

    engine::Engine* engine_;
    Replay replay_;
    engine::MemoryStore store_;
    std::size_t next_ = 0;
};

} // namespace replay
