#include "enemies/EnemyStateHorizontalTurningPlayer.h"

#include "enemies/EnemyController.h"
#include "enemies/SessionPlayer.h"
#include "engine/GameObject.h"

namespace game {

EnemyState* EnemyStateHorizontalTurningPlayer::Update(EnemyController& enemyController) {
    if (const engine::GameObject* player = sessionPlayer()) {
        const bool leftOfPlayer =
            enemyController.gameObject().position().x - player->position().x < 0;
        enemyController.SetMoveDirectionRadian(leftOfPlayer ? DownRightRadian : DownLeftRadian);
    }
    return this;
}

} // namespace game
