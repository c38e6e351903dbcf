/*
 * Hands its speeds and a turn-back angle of 67.5 to the shared aimed attack.
 */
#include "enemies/Enemy2Controller.h"

namespace game {

Enemy2Controller::Enemy2Controller()
    : AimedTurnBackController(
          "Enemy2", {DecelerationSpeed, MinimumSpeed, AccelerationSpeed, MaximumSpeed, 67.5f}) {}

} // namespace game
