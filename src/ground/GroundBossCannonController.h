#pragma once

#include "ground/GroundCannonController.h"

namespace game {

// A turret on a ground boss: turns toward the player and takes hits like a standing turret, but
// never fires by itself; the boss fires its gun mount.
class GroundBossCannonController : public GroundCannonController {
  public:
    GroundBossCannonController() : GroundCannonController(false) {}

    void onStart() override;
};

} // namespace game
