#pragma once

#include "ground/CannonStateFactory.h"

#include <memory>

namespace game {

// The wiring most turrets share: search until the player is in range, ask for a burst, search
// again. The gun mount's cooldown sets the rhythm: while the player stays in range the two
// states alternate every frame, and the bursts asked for during a cooldown are dropped.
template <class Base> class SearchBurstCannon : public Base {
  public:
    void onStart() override {
        _cannonStateSearchPlayer->SetNextCannonState(_cannonStateBurstShootPlayer.get());
        _cannonStateBurstShootPlayer->SetNextCannonState(_cannonStateSearchPlayer.get());
        this->_cannonState = _cannonStateSearchPlayer.get();
    }

  protected:
    SearchBurstCannon(float searchDistance, const Cannon::Burst& burst)
        : _cannonStateSearchPlayer(CannonStateFactory::CreateSearchPlayer(searchDistance)),
          _cannonStateBurstShootPlayer(CannonStateFactory::CreateBurstShootPlayer(burst)) {}

  private:
    std::unique_ptr<CannonStateSearchPlayer> _cannonStateSearchPlayer;
    std::unique_ptr<CannonStateBurstShootPlayer> _cannonStateBurstShootPlayer;
};

} // namespace game
