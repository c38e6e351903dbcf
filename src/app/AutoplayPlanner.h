#pragma once

#include "app/AutoplaySight.h"
#include "engine/Math.h"

#include <cstdint>

namespace engine {
class Random;
}

namespace app {

// How well the bot plays, worked out from one number, 0 (a beginner) to 1 (a good player).
struct AutoplaySkill {
    explicit AutoplaySkill(float skill);
    // Frames between two decisions: how late it reacts to what comes.
    int reactionFrames = 1;
    // Frames ahead it follows threats and pickups.
    int lookAheadFrames = 1;
    // Units it may sit beside a target instead of under it.
    float aimError = 0;
    // The fastest its finger moves the helicopter, units a frame.
    float mostStep = 0;
};

// Chooses the helicopter's move each frame as a player would: away from everything that
// would touch it within the look-ahead, towards a pickup, else under a target, and clear of
// the edges of its range. Only what it sees and its own random numbers decide.
class AutoplayPlanner {
  public:
    explicit AutoplayPlanner(float skill) : skill_(skill) {}

    // The move for this frame, in the helicopter's local units, from its local position;
    // the goal is in local units too, the dangers are weighed where things are seen.
    engine::Vec2 move(engine::Vec2 player, const AutoplaySight& sight, engine::Random& random);
    const AutoplaySkill& skill() const { return skill_; }

  private:
    // The point to head for until the next decision.
    engine::Vec2 decide(engine::Vec2 player, const AutoplaySight& sight) const;
    // Where it wants to be, in local units.
    engine::Vec2 goal(engine::Vec2 player, const AutoplaySight& sight) const;
    float danger(engine::Vec2 player, engine::Vec2 velocity, const AutoplaySight& sight) const;

    AutoplaySkill skill_;
    engine::Vec2 aim_;
    engine::Vec2 velocity_;
    int framesToDecision_ = 0;
    int framesToNewAim_ = 0;
    float aimOffset_ = 0;
};

} // namespace app
