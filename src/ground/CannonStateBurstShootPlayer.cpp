/*
 * Hands the stored burst and the player to the turret's gun mount; without a player or a mount the
 * burst is skipped, not waited for.
 */
#include "ground/CannonStateBurstShootPlayer.h"

#include "engine/GameObject.h"
#include "ground/CannonController.h"
#include "playfield/Session.h"
#include "weapons/Cannon.h"

namespace game {

CannonState* CannonStateBurstShootPlayer::Update(CannonController& cannonController) {
    engine::GameObject* player = playfield::player();
    Cannon* cannon = cannonController.GetCannon();
    if (player != nullptr && cannon != nullptr) {
        cannon->BurstShoot(_burst, player);
    }
    return NextCannonState();
}

} // namespace game
