#pragma once

#include "app/AutoplayPlanner.h"
#include "app/AutoplaySight.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Random.h"

#include <cstdint>

namespace engine {
class Engine;
}

namespace game {
class PlayerController;
}

namespace app {

// The game flying itself with the one pointer, as a good player's finger would: while the
// helicopter is in its move state the finger is held down (so it fires) and drags it away
// from what would hit it, under targets and onto pickups (AutoplayPlanner); near the
// screen's edge the finger lifts and presses again further in; after a while it presses the
// game-over panel's "ContinueButton" and the ending's "ReturnButton". It never presses onto a
// control. It has random numbers of its own, seeded from the run's seed, so that it plays the same
// for a seed and never moves the game's own numbers: a replay of its game holds just the pointer.
class Autoplay {
  public:
    explicit Autoplay(engine::Engine& engine, std::uint64_t seed = 1, float skill = 1)
        : engine_(&engine), random_(seed ^ 0xB07B07B07ull), planner_(skill) {}

    // The pointer for the frame about to run.
    engine::Input::Sample next();

  private:
    engine::Input::Sample steer(const game::PlayerController& player);
    engine::Input::Sample pressButton(engine::Vec2 button);
    engine::Input::Sample lift();
    // A fresh press near the middle of the lower screen, off any control.
    engine::Input::Sample press();
    bool usable(engine::Vec2 point) const;

    engine::Engine* engine_;
    engine::Random random_;
    AutoplaySight sight_;
    AutoplayPlanner planner_;
    engine::Input::Sample finger_;
    int buttonFrames_ = 0;
};

} // namespace app
