/*
 * Chooses between two fixed diagonal headings each frame by the sign of the horizontal gap to the
 * player; without a player the heading stays as it was.
 */
#include "enemies/EnemyStateHorizontalTurningPlayer.h"

#include "enemies/EnemyController.h"
#include "engine/GameObject.h"
#include "playfield/Session.h"

namespace game {

EnemyState* EnemyStateHorizontalTurningPlayer::Update(EnemyController& enemyController) {
    if (const engine::GameObject* player = playfield::player()) {
        // An equal x counts as not left and takes the down-left heading.
        const bool leftOfPlayer =
            enemyController.gameObject().position().x - player->position().x < 0;
        enemyController.SetMoveDirectionRadian(leftOfPlayer ? DownRightRadian : DownLeftRadian);
    }
    return this;
}

} // namespace game
