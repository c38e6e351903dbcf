/*
 * Fires without a target; an enemy with no cannon just moves on.
 */
#include "enemies/EnemyStateBurstShoot.h"

#include "enemies/EnemyController.h"

namespace game {

EnemyState* EnemyStateBurstShoot::Update(EnemyController& enemyController) {
    if (Cannon* cannon = enemyController.GetCannon()) {
        cannon->BurstShoot(_burst, nullptr);
    }
    return NextEnemyState();
}

} // namespace game
