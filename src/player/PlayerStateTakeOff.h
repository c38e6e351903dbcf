#pragma once

#include "engine/Sequence.h"
#include "player/PlayerState.h"

#include <functional>

namespace game {

// Lifts off the pad: the rotor spins up, the helicopter grows to full size and the scroll starts.
class PlayerStateTakeOff : public PlayerState {
  public:
    using Callback = std::function<void(bool)>;

    static PlayerStateTakeOff& Shared();

    void Initialize() override;
    PlayerState* Update(PlayerController& playerController) override;
    const char* Name() const override { return "TakeOff"; }
    engine::Sequence TakeOffCoroutine(PlayerController& playerController, Callback callback);
    bool IsRunning() const { return _isTakeOff; }

  private:
    bool _isTakeOff = false;
    bool _isTakeOffEnd = false;
};

} // namespace game
