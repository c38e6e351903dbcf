/*
 * Compares the turret's position with the player's each frame, and stays in this state while there
 * is no player or the distance is too great.
 */
#include "ground/CannonStateSearchPlayer.h"

#include "engine/GameObject.h"
#include "engine/PortableMath.h"
#include "ground/CannonController.h"
#include "playfield/Session.h"

#include <cmath>

namespace game {

CannonState* CannonStateSearchPlayer::Update(CannonController& cannonController) {
    const engine::GameObject* player = playfield::player();
    if (player == nullptr) {
        return this;
    }
    const engine::Vec3 target = player->position();
    const engine::Vec3 self = cannonController.gameObject().position();
    // With a distance of 10, offsets of 6 and 8 give exactly 10 and hand over.
    if (engine::portable::hypot(target.x - self.x, target.y - self.y) > _distance) {
        return this;
    }
    return NextCannonState();
}

} // namespace game
