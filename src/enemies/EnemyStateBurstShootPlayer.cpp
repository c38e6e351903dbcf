#include "enemies/EnemyStateBurstShootPlayer.h"

#include "enemies/EnemyController.h"
#include "playfield/Session.h"
#include "weapons/Cannon.h"

namespace game {

EnemyState* EnemyStateBurstShootPlayer::Update(EnemyController& enemyController) {
    Cannon* cannon = enemyController.GetCannon();
    engine::GameObject* player = playfield::player();
    if (cannon != nullptr && player != nullptr) {
        cannon->BurstShootTarget(*player, _ammoCount, _intervalSeconds, _cooldownSeconds,
                                 _otherShotDegrees);
    }
    return NextEnemyState();
}

} // namespace game
