/*
 * Sets the heading from the enemy to the player once and hands over, so later moves of the player
 * are not followed.
 */
#include "enemies/EnemyStateTurningPlayer.h"

#include "enemies/EnemyController.h"
#include "engine/GameObject.h"
#include "engine/PortableMath.h"
#include "playfield/Session.h"

#include <cmath>

namespace game {

EnemyState* EnemyStateTurningPlayer::Update(EnemyController& enemyController) {
    const engine::GameObject* player = playfield::player();
    // Stays in this state, heading unchanged, until there is a player to aim at.
    if (player == nullptr) {
        return this;
    }
    const engine::Vec3 target = player->position();
    const engine::Vec3 self = enemyController.gameObject().position();
    // atan2 takes y first: a player straight below gives minus 90 degrees, in radians, the same
    // direction as 270.
    enemyController.SetMoveDirectionRadian(
        engine::portable::atan2(target.y - self.y, target.x - self.x));
    return NextEnemyState();
}

} // namespace game
