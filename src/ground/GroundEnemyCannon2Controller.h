#pragma once

#include "ground/CannonController.h"
#include "ground/SearchBurstCannon.h"

namespace game {

// A vehicle's turret: one aimed shot every five seconds while the player is within 10.
class GroundEnemyCannon2Controller : public SearchBurstCannon<CannonController> {
  public:
    GroundEnemyCannon2Controller() : SearchBurstCannon(10, 1, 0, 5) {}
};

} // namespace game
