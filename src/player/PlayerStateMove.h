#pragma once

#include "engine/Sequence.h"
#include "player/DragSteering.h"
#include "player/PlayerState.h"

#include <array>

namespace game {

// Manual flight: steering by dragging, and a shot pattern every interval while the finger is down.
class PlayerStateMove : public PlayerState {
  public:
    static constexpr float MoveRangeX = DragSteering::MoveRangeX;
    static constexpr float MoveRangeY = DragSteering::MoveRangeY;
    static constexpr float MoveSpeed = DragSteering::MoveSpeed;
    // Seconds between shot patterns for each power level.
    static constexpr std::array<float, 6> ShotSpeeds{0.1f, 0.1f, 0.1f, 0.0833f, 0.0714f, 0.0625f};

    static PlayerStateMove& Shared();

    PlayerState* Update(PlayerController& playerController) override;
    const char* Name() const override { return "Move"; }
    // Fires one pattern unless the last one's interval is still running.
    engine::Sequence ShotCoroutine(PlayerController& playerController);
    bool IsShot() const { return _isShot; }

  private:
    bool _isShot = false;
};

} // namespace game
