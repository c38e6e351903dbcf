/*
 * Looks up the cannon and the player, fires if both exist, and hands over in the same update.
 */
#include "enemies/EnemyStateShootPlayer.h"

#include "enemies/EnemyController.h"
#include "engine/GameObject.h"
#include "playfield/Session.h"
#include "weapons/Cannon.h"

namespace game {

EnemyState* EnemyStateShootPlayer::Update(EnemyController& enemyController) {
    Cannon* cannon = enemyController.GetCannon();
    const engine::GameObject* player = playfield::player();
    if (cannon != nullptr && player != nullptr) {
        cannon->ShootTarget(player->position(), _otherShotDegrees);
    }
    // The chain moves on even when nothing was fired, unlike the search state, which waits for a
    // player.
    return NextEnemyState();
}

} // namespace game
