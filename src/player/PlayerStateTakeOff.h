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
    // A hit ends the take-off: the running sequence stops at its next wait without touching
    // the helicopter or calling back, and the respawn brings the helicopter up in flight.
    void CutShort();

  private:
    // True when a hit cut the take-off short; then the flags are cleared for the next area.
    bool endIfCutShort();

    bool _isCutShort = false;
    bool _isTakeOff = false;
    bool _isTakeOffEnd = false;
};

} // namespace game
