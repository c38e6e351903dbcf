/*
 * Hands out the shared state objects through the base class, so that callers can compare and
 * switch states by pointer.
 */
#include "player/PlayerState.h"

#include "player/PlayerStateLanding.h"
#include "player/PlayerStateMove.h"
#include "player/PlayerStateRespawn.h"
#include "player/PlayerStateTakeOff.h"

namespace game {

// Inside this class the plain name means the member function, so game:: is needed to reach the
// state class.
PlayerState* PlayerState::PlayerStateMove() {
    return &game::PlayerStateMove::Shared();
}
PlayerState* PlayerState::PlayerStateTakeOff() {
    return &game::PlayerStateTakeOff::Shared();
}
PlayerState* PlayerState::PlayerStateLanding() {
    return &game::PlayerStateLanding::Shared();
}
PlayerState* PlayerState::PlayerStateRespawn() {
    return &game::PlayerStateRespawn::Shared();
}

} // namespace game
