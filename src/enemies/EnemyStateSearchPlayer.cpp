/*
 * Checks the distance to the player each frame and, once the player is in reach, picks the state
 * to follow from the links the controller has set.
 */
#include "enemies/EnemyStateSearchPlayer.h"

#include "enemies/EnemyController.h"
#include "engine/GameObject.h"
#include "engine/PortableMath.h"
#include "playfield/Session.h"

#include <cmath>

namespace game {

EnemyState* EnemyStateSearchPlayer::Update(EnemyController& enemyController) {
    const engine::GameObject* player = playfield::player();
    if (player == nullptr) {
        return this;
    }
    const engine::Vec3 target = player->position();
    const engine::Vec3 self = enemyController.gameObject().position();
    // A difference in z does not count.
    if (engine::portable::hypot(target.x - self.x, target.y - self.y) >= _distance) {
        return this;
    }
    // A single next state takes precedence over the pair chosen by side.
    if (NextEnemyState() != nullptr) {
        return NextEnemyState();
    }
    const auto& bySide = NextEnemyStates();
    // Both sides must be linked; with either one missing the state keeps waiting, even with the
    // player in reach.
    if (bySide[0] == nullptr || bySide[1] == nullptr) {
        return this;
    }
    return self.x - target.x < 0 ? bySide[0] : bySide[1];
}

} // namespace game
