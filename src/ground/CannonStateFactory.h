#pragma once

#include "ground/CannonStateBurstShootPlayer.h"
#include "ground/CannonStateSearchPlayer.h"
#include "ground/CannonStateShootPlayer.h"
#include "ground/CannonStateTerminate.h"

#include <memory>

namespace game {

// Makes the turrets' states. Each call but CreateTerminate gives a new, unlinked state that the
// caller owns; CreateTerminate always gives the one shared end state, which nobody owns.
class CannonStateFactory {
  public:
    static std::unique_ptr<CannonStateSearchPlayer> CreateSearchPlayer(float distance);
    static std::unique_ptr<CannonStateShootPlayer> CreateShootPlayer();
    static std::unique_ptr<CannonStateBurstShootPlayer>
    CreateBurstShootPlayer(const Cannon::Burst& burst);
    static CannonState* CreateTerminate();
};

} // namespace game
