#pragma once

#include "ground/GroundCannonController.h"
#include "ground/SearchBurstCannon.h"

namespace game {

// The light standing turret: one aimed shot every three seconds while the player is within 10.
class GroundCannon1Controller : public SearchBurstCannon<GroundCannonController> {
  public:
    GroundCannon1Controller() : SearchBurstCannon(10, 1, 0, 3) {}
};

} // namespace game
