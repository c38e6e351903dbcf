/*
 * Requests a burst at the player, then hands over.
 */
#include "enemies/EnemyStateBurstShootPlayer.h"

#include "enemies/EnemyController.h"
#include "playfield/Session.h"

namespace game {

EnemyState* EnemyStateBurstShootPlayer::Update(EnemyController& enemyController) {
    Cannon* cannon = enemyController.GetCannon();
    engine::GameObject* player = playfield::player();
    if (cannon != nullptr && player != nullptr) {
        cannon->BurstShoot(_burst, player);
    }
    // Reached even without a cannon or player, so a missing target never stalls the chain.
    return NextEnemyState();
}

} // namespace game
