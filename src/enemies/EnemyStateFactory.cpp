/*
 * Passes tuning values on to the constructors of the concrete enemy states. Nothing is checked or
 * converted here: turn angles stay in degrees until a state's Update changes them to radians. A
 * controller keeps the results in its own members, joins them with Link and then steps through
 * them by raw pointer, so those members must outlive the stepping.
 */
#include "enemies/EnemyStateFactory.h"

namespace game {

std::unique_ptr<EnemyStateAccelerationMove>
EnemyStateFactory::CreateAccelerationMove(float accelerationSpeed, float accelerationEndSpeed) {
    return std::make_unique<EnemyStateAccelerationMove>(accelerationSpeed, accelerationEndSpeed);
}

std::unique_ptr<EnemyStateDecelerationMove>
EnemyStateFactory::CreateDecelerationMove(float decelerationSpeed, float decelerationEndSpeed) {
    return std::make_unique<EnemyStateDecelerationMove>(decelerationSpeed, decelerationEndSpeed);
}

std::unique_ptr<EnemyStateTurningPlayer> EnemyStateFactory::CreateTurningPlayer() {
    return std::make_unique<EnemyStateTurningPlayer>();
}

std::unique_ptr<EnemyStateHorizontalTurningPlayer>
EnemyStateFactory::CreateHorizontalTurningPlayer() {
    return std::make_unique<EnemyStateHorizontalTurningPlayer>();
}

std::unique_ptr<EnemyStateTurning> EnemyStateFactory::CreateTurning(float turningDegreeRange) {
    return std::make_unique<EnemyStateTurning>(turningDegreeRange);
}

// The state simply adds this angle to the heading, so a negative value would turn the enemy
// clockwise.
std::unique_ptr<EnemyStateLeftTurning> EnemyStateFactory::CreateLeftTurning(float turningDegree) {
    return std::make_unique<EnemyStateLeftTurning>(turningDegree);
}

std::unique_ptr<EnemyStateRightTurning> EnemyStateFactory::CreateRightTurning(float turningDegree) {
    return std::make_unique<EnemyStateRightTurning>(turningDegree);
}

// turnDegree counts per unit flown and turnEndDegree is the total: 30 and 90 spread the turn over
// about 3 units, however fast the enemy flies.
std::unique_ptr<EnemyStateLeftTurnMove> EnemyStateFactory::CreateLeftTurnMove(float turnDegree,
                                                                              float turnEndDegree) {
    return std::make_unique<EnemyStateLeftTurnMove>(turnDegree, turnEndDegree);
}

// Both angles are meant as positive sizes, as for the left arc: TurnMoveArc ends only when its sum
// exceeds the end angle, which a negative step never brings about for a positive end.
std::unique_ptr<EnemyStateRightTurnMove>
EnemyStateFactory::CreateRightTurnMove(float turnDegree, float turnEndDegree) {
    return std::make_unique<EnemyStateRightTurnMove>(turnDegree, turnEndDegree);
}

std::unique_ptr<EnemyStateSearchPlayer> EnemyStateFactory::CreateSearchPlayer(float distance) {
    return std::make_unique<EnemyStateSearchPlayer>(distance);
}

std::unique_ptr<EnemyStateShootPlayer>
EnemyStateFactory::CreateShootPlayer(Offsets otherShotDegrees) {
    return std::make_unique<EnemyStateShootPlayer>(std::move(otherShotDegrees));
}

std::unique_ptr<EnemyStateBurstShootPlayer>
EnemyStateFactory::CreateBurstShootPlayer(const Cannon::Burst& burst) {
    return std::make_unique<EnemyStateBurstShootPlayer>(burst);
}

std::unique_ptr<EnemyStateBurstShoot>
EnemyStateFactory::CreateBurstShoot(const Cannon::Burst& burst) {
    return std::make_unique<EnemyStateBurstShoot>(burst);
}

EnemyState* EnemyStateFactory::CreateTerminate() {
    // Built on the first call and kept until the program exits, so the pointer can be linked into
    // chains of different controllers.
    static EnemyStateTerminate terminate;
    return &terminate;
}

} // namespace game
