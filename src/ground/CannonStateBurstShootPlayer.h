#pragma once

#include "ground/CannonState.h"

namespace game {

// Asks the gun mount for an aimed burst at the player, then hands over at once; the mount drops
// the request while its last burst, cooldown included, still runs.
class CannonStateBurstShootPlayer : public CannonState {
  public:
    CannonStateBurstShootPlayer(int ammoCount, float intervalSeconds, float cooldownSeconds)
        : _ammoCount(ammoCount), _intervalSeconds(intervalSeconds),
          _cooldownSeconds(cooldownSeconds) {}

    CannonState* Update(CannonController& cannonController) override;

  private:
    int _ammoCount;
    float _intervalSeconds;
    float _cooldownSeconds;
};

} // namespace game
