#pragma once

#include "ground/CannonController.h"
#include "ground/SearchBurstCannon.h"

namespace game {

// A vehicle's turret: one aimed shot every three seconds while the player is within 10.
class GroundEnemyCannon3Controller : public SearchBurstCannon<CannonController> {
  public:
    GroundEnemyCannon3Controller() : SearchBurstCannon(10, 1, 0, 3) {}
};

} // namespace game
