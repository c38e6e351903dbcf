#pragma once

#include "ground/CannonState.h"

namespace game {

// One aimed volley at the player, then on to the next state.
class CannonStateShootPlayer : public CannonState {
  public:
    CannonState* Update(CannonController& cannonController) override;
};

} // namespace game
