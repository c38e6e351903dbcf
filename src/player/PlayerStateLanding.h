#pragma once

#include "engine/Sequence.h"
#include "player/PlayerState.h"

#include <functional>

namespace game {

// Flies to the pad point, settles on the pad and lets the rotor run down.
class PlayerStateLanding : public PlayerState {
  public:
    using Callback = std::function<void(bool)>;

    static PlayerStateLanding& Shared();

    void Initialize() override;
    PlayerState* Update(PlayerController& playerController) override;
    const char* Name() const override { return "Landing"; }
    engine::Sequence LandingCoroutine(PlayerController& playerController, Callback callback);
    bool IsRunning() const { return _isLanding; }

  private:
    bool _isLanding = false;
    bool _isLandingEnd = false;
};

} // namespace game
