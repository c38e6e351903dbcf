/*
 * Fires at where the player stands in this frame; without a player or a gun the volley is skipped
 * and the next state still follows.
 */
#include "ground/CannonStateShootPlayer.h"

#include "engine/GameObject.h"
#include "ground/CannonController.h"
#include "playfield/Session.h"
#include "weapons/Cannon.h"

namespace game {

CannonState* CannonStateShootPlayer::Update(CannonController& cannonController) {
    const engine::GameObject* player = playfield::player();
    Cannon* cannon = cannonController.GetCannon();
    if (player != nullptr && cannon != nullptr) {
        cannon->ShootTarget(player->position());
    }
    return NextCannonState();
}

} // namespace game
