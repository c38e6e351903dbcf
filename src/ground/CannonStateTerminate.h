#pragma once

#include "ground/CannonState.h"

namespace game {

// The end of a turret's rules: stays, doing nothing. One instance serves every turret.
class CannonStateTerminate : public CannonState {
  public:
    CannonState* Update(CannonController& /*cannonController*/) override { return this; }
};

} // namespace game
