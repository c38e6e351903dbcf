/*
 * Hands its speeds and a turn-back angle of 45 to the shared aimed attack.
 */
#include "enemies/Enemy8Controller.h"

namespace game {

Enemy8Controller::Enemy8Controller()
    : AimedTurnBackController(
          "Enemy8", {DecelerationSpeed, MinimumSpeed, AccelerationSpeed, MaximumSpeed, 45}) {}

} // namespace game
