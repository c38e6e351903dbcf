#pragma once

namespace game {

class PlayerController;

// A state of the helicopter: each frame's work, returning the state for the next frame.
// The four states are single shared objects that live for the whole run.
class PlayerState {
  public:
    virtual ~PlayerState() = default;

    // Prepares the state for a fresh entry.
    virtual void Initialize() {}
    virtual PlayerState* Update(PlayerController& playerController) = 0;
    // "TakeOff", "Move", "Landing" or "Respawn", as events report it.
    virtual const char* Name() const = 0;

    static PlayerState* PlayerStateMove();
    static PlayerState* PlayerStateTakeOff();
    static PlayerState* PlayerStateLanding();
    static PlayerState* PlayerStateRespawn();
};

} // namespace game
