#pragma once

#include "ground/CannonController.h"
#include "ground/CannonStateSearchPlayer.h"
#include "ground/CannonStateShootPlayer.h"

#include <memory>

namespace game {

// The lightest vehicle's turret: a single aimed shot, one frame after the player first comes
// within 8, and from then on it only keeps turning.
class GroundEnemyCannon1Controller : public CannonController {
  public:
    static constexpr float SearchDistance = 8;

    GroundEnemyCannon1Controller();

    void onStart() override;

  private:
    std::unique_ptr<CannonStateSearchPlayer> _cannonStateSearchPlayer;
    std::unique_ptr<CannonStateShootPlayer> _cannonStateShootPlayer;
};

} // namespace game
