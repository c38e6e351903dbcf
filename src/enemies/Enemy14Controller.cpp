/*
 * Configures the shared heavy bomber with side angles of -45 and 45 degrees and a fixed body.
 */
#include "enemies/Enemy14Controller.h"

namespace game {

Enemy14Controller::Enemy14Controller()
    : HeavyBomberController("Enemy14", {-45, 45}, BodyFacing::Fixed) {}

} // namespace game
