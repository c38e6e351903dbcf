#pragma once

#include "ground/CannonController.h"
#include "ground/GroundCannonController.h"
#include "ground/SearchBurstCannon.h"

namespace game {

// The turrets that differ only in their numbers, side by side: each searches until the player
// is within its range, then asks its gun mount for an aimed burst from the mount.

// The light standing turret: one aimed shot every three seconds while the player is within 10.
class GroundCannon1Controller : public SearchBurstCannon<GroundCannonController> {
  public:
    GroundCannon1Controller()
        : SearchBurstCannon(10, {.aim = Cannon::Aim::FromMount, .shots = 1, .cooldown = 3}) {}
};

// The heavy standing turret: one aimed shot every five seconds while the player is within 10.
class GroundCannon2Controller : public SearchBurstCannon<GroundCannonController> {
  public:
    GroundCannon2Controller()
        : SearchBurstCannon(10, {.aim = Cannon::Aim::FromMount, .shots = 1, .cooldown = 5}) {}
};

// A vehicle's turret: one aimed shot every five seconds while the player is within 10.
class GroundEnemyCannon2Controller : public SearchBurstCannon<CannonController> {
  public:
    GroundEnemyCannon2Controller()
        : SearchBurstCannon(10, {.aim = Cannon::Aim::FromMount, .shots = 1, .cooldown = 5}) {}
};

// A vehicle's turret: one aimed shot every three seconds while the player is within 10.
class GroundEnemyCannon3Controller : public SearchBurstCannon<CannonController> {
  public:
    GroundEnemyCannon3Controller()
        : SearchBurstCannon(10, {.aim = Cannon::Aim::FromMount, .shots = 1, .cooldown = 3}) {}
};

// The heavy vehicle's turret: one aimed shot every five seconds while the player is within 10.
class GroundEnemyCannon4Controller : public SearchBurstCannon<CannonController> {
  public:
    GroundEnemyCannon4Controller()
        : SearchBurstCannon(10, {.aim = Cannon::Aim::FromMount, .shots = 1, .cooldown = 5}) {}
};

} // namespace game
