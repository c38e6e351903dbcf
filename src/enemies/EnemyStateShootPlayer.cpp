#include "enemies/EnemyStateShootPlayer.h"

#include "enemies/EnemyController.h"
#include "enemies/SessionPlayer.h"
#include "engine/GameObject.h"
#include "weapons/Cannon.h"

namespace game {

EnemyState* EnemyStateShootPlayer::Update(EnemyController& enemyController) {
    Cannon* cannon = enemyController.GetCannon();
    const engine::GameObject* player = sessionPlayer();
    if (cannon != nullptr && player != nullptr) {
        cannon->ShootTarget(player->position(), _otherShotDegrees);
    }
    return NextEnemyState();
}

} // namespace game
