/*
 * Returns itself and leaves the controller untouched, so the chain rests here.
 */
#include "enemies/EnemyStateTerminate.h"

namespace game {

EnemyState* EnemyStateTerminate::Update(EnemyController& /*enemyController*/) {
    return this;
}

} // namespace game
