#pragma once

#include "ground/CannonState.h"
#include "weapons/Cannon.h"

#include <utility>

namespace game {

// Asks the gun mount for its burst at the player, then hands over at once; the mount drops
// the request while its last burst, cooldown included, still runs.
class CannonStateBurstShootPlayer : public CannonState {
  public:
    explicit CannonStateBurstShootPlayer(Cannon::Burst burst) : _burst(std::move(burst)) {}

    CannonState* Update(CannonController& cannonController) override;

  private:
    Cannon::Burst _burst;
};

} // namespace game
