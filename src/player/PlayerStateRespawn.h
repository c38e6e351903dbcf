#pragma once

#include "engine/Sequence.h"
#include "player/PlayerState.h"

#include <functional>

namespace game {

// Brings a new helicopter up from below the view and counts the one lost.
class PlayerStateRespawn : public PlayerState {
  public:
    using Callback = std::function<void(bool)>;

    static PlayerStateRespawn& Shared();

    void Initialize() override;
    PlayerState* Update(PlayerController& playerController) override;
    const char* Name() const override { return "Respawn"; }
    engine::Sequence RespawnCoroutine(PlayerController& playerController, Callback callback);
    bool IsRunning() const { return _isRespawn; }
    // The state the respawn hands over to: the take-off or landing it interrupted, so that the
    // stage cycle resumes, or manual flight. Reset to manual flight by Initialize().
    void ResumeWith(PlayerState* next) { _nextState = next; }
    // After a hit during the take-off: the helicopter rises at full size and, once up, the
    // scroll starts and the player steers. Reset by Initialize().
    void FinishTakeOff() { _isFinishTakeOff = true; }

  private:
    bool _isFinishTakeOff = false;
    PlayerState* _nextState = nullptr;
    bool _isRespawn = false;
    bool _isRespawnEnd = false;
};

} // namespace game
