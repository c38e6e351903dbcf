#pragma once

#include "ground/CannonState.h"

namespace game {

// Waits until the player is within the distance (in x and y, the distance itself counting),
// then hands over to the next state.
class CannonStateSearchPlayer : public CannonState {
  public:
    explicit CannonStateSearchPlayer(float distance) : _distance(distance) {}

    CannonState* Update(CannonController& cannonController) override;

  private:
    float _distance;
};

} // namespace game
