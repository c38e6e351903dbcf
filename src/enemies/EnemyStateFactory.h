/*
 * Gathers the creation of the enemy states behind static functions, one for each state class. The
 * returned unique_ptr carries ownership, while the links between states are raw pointers, so a
 * state may follow itself or lead back to an earlier one without an ownership cycle. Including
 * this header also brings in the concrete state classes.
 */
#pragma once

#include "enemies/EnemyStateAccelerationMove.h"
#include "enemies/EnemyStateBurstShoot.h"
#include "enemies/EnemyStateBurstShootPlayer.h"
#include "enemies/EnemyStateDecelerationMove.h"
#include "enemies/EnemyStateHorizontalTurningPlayer.h"
#include "enemies/EnemyStateLeftTurnMove.h"
#include "enemies/EnemyStateLeftTurning.h"
#include "enemies/EnemyStateRightTurnMove.h"
#include "enemies/EnemyStateRightTurning.h"
#include "enemies/EnemyStateSearchPlayer.h"
#include "enemies/EnemyStateShootPlayer.h"
#include "enemies/EnemyStateTerminate.h"
#include "enemies/EnemyStateTurning.h"
#include "enemies/EnemyStateTurningPlayer.h"

#include <memory>
#include <vector>

namespace game {

// Makes the air enemies' states. Each call but CreateTerminate gives a new state, unlinked, that
// the caller owns; CreateTerminate always gives the one shared end state, which nobody owns
// and whose links stay unset.
class EnemyStateFactory {
  public:
    using Offsets = Cannon::Offsets;

    static std::unique_ptr<EnemyStateAccelerationMove>
    CreateAccelerationMove(float accelerationSpeed, float accelerationEndSpeed);
    static std::unique_ptr<EnemyStateDecelerationMove>
    CreateDecelerationMove(float decelerationSpeed, float decelerationEndSpeed);
    // Waits while there is no player, then turns once and hands over.
    static std::unique_ptr<EnemyStateTurningPlayer> CreateTurningPlayer();
    // Steers anew each frame and returns itself, so a state linked after it is not reached.
    static std::unique_ptr<EnemyStateHorizontalTurningPlayer> CreateHorizontalTurningPlayer();
    // With a range of 67.5 the turn falls between 112.5 and 247.5 degrees.
    static std::unique_ptr<EnemyStateTurning> CreateTurning(float turningDegreeRange);
    static std::unique_ptr<EnemyStateLeftTurning> CreateLeftTurning(float turningDegree);
    static std::unique_ptr<EnemyStateRightTurning> CreateRightTurning(float turningDegree);
    // The step that would pass turnEndDegree is dropped, so the finished turn can fall short of it
    // by up to one frame's step.
    static std::unique_ptr<EnemyStateLeftTurnMove> CreateLeftTurnMove(float turnDegree,
                                                                      float turnEndDegree);
    static std::unique_ptr<EnemyStateRightTurnMove> CreateRightTurnMove(float turnDegree,
                                                                        float turnEndDegree);
    // The distance is measured in x and y only.
    static std::unique_ptr<EnemyStateSearchPlayer> CreateSearchPlayer(float distance);
    static std::unique_ptr<EnemyStateShootPlayer> CreateShootPlayer(Offsets otherShotDegrees = {});
    // An aimed burst: {.aim = Cannon::Aim::FromMount, .shots = 2, .interval = 0.5f}.
    static std::unique_ptr<EnemyStateBurstShootPlayer>
    CreateBurstShootPlayer(const Cannon::Burst& burst);
    static std::unique_ptr<EnemyStateBurstShoot> CreateBurstShoot(const Cannon::Burst& burst);
    // Returns a raw pointer to a static object, so it must not be put in a unique_ptr or deleted.
    static EnemyState* CreateTerminate();
};

} // namespace game
