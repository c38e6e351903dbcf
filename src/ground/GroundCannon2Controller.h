#pragma once

#include "ground/GroundCannonController.h"
#include "ground/SearchBurstCannon.h"

namespace game {

// The heavy standing turret: one aimed shot every five seconds while the player is within 10.
class GroundCannon2Controller : public SearchBurstCannon<GroundCannonController> {
  public:
    GroundCannon2Controller() : SearchBurstCannon(10, 1, 0, 5) {}
};

} // namespace game
