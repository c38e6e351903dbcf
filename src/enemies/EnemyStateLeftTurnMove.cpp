/*
 * Turns the distance flown this frame into a heading change through TurnMoveArc, and hands over
 * once the arc is finished.
 */
#include "enemies/EnemyStateLeftTurnMove.h"

#include "enemies/EnemyController.h"

namespace game {

EnemyState* EnemyStateLeftTurnMove::Update(EnemyController& enemyController) {
    const auto step = _arc.Advance(enemyController.MoveSpeed() * enemyController.Delta());
    // Tests whether a step exists, not its value, so a zero step at zero speed does not end the
    // arc.
    if (!step) {
        return NextEnemyState();
    }
    enemyController.SetMoveDirectionRadian(enemyController.MoveDirectionRadian() +
                                           *step * engine::DegToRad);
    return this;
}

} // namespace game
