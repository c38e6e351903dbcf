#pragma once

#include "ground/CannonController.h"
#include "ground/SearchBurstCannon.h"

namespace game {

// The heavy vehicle's turret: one aimed shot every five seconds while the player is within 10.
class GroundEnemyCannon4Controller : public SearchBurstCannon<CannonController> {
  public:
    GroundEnemyCannon4Controller() : SearchBurstCannon(10, 1, 0, 5) {}
};

} // namespace game
