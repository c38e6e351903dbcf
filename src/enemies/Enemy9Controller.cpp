/*
 * Configures the shared heavy bomber without side angles, its body facing the player.
 */
#include "enemies/Enemy9Controller.h"

namespace game {

Enemy9Controller::Enemy9Controller() : HeavyBomberController("Enemy9", {}, BodyFacing::Player) {}

} // namespace game
