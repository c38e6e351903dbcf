#include "enemies/EnemyStateBurstShoot.h"

#include "enemies/EnemyController.h"
#include "weapons/Cannon.h"

namespace game {

EnemyState* EnemyStateBurstShoot::Update(EnemyController& enemyController) {
    if (Cannon* cannon = enemyController.GetCannon()) {
        cannon->BurstShoot(_shotDegree, _ammoCount, _intervalSeconds, _cooldownSeconds,
                           _otherShotDegrees);
    }
    return NextEnemyState();
}

} // namespace game
