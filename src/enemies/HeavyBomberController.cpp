/*
 * Runs two state chains side by side, one for movement and one for shooting. The constructor
 * creates the states, onStart sets the speed, the starting states and the links, and onUpdate
 * steps both chains. Links and current states are raw pointers to objects held by the unique_ptr
 * members, which must therefore stay in place during the flight.
 */
#include "enemies/HeavyBomberController.h"

#include "enemies/EnemyStateFactory.h"

#include <utility>

namespace game {

HeavyBomberController::HeavyBomberController(std::string typeName, Cannon::Offsets volleyOffsets,
                                             BodyFacing facing)
    : EnemyController(std::move(typeName)),
      _enemyStateHorizontalTurningPlayer(EnemyStateFactory::CreateHorizontalTurningPlayer()),
      _enemyStateSearchPlayer(EnemyStateFactory::CreateSearchPlayer(10)),
      _enemyStateBurstShootPlayer(
          EnemyStateFactory::CreateBurstShootPlayer({.aim = Cannon::Aim::FromMount,
                                                     .shots = 3,
                                                     .interval = 0.25f,
                                                     .cooldown = 3,
                                                     .offsets = std::move(volleyOffsets)})),
      _facing(facing) {}

void HeavyBomberController::onStart() {
    SetMoveSpeed(MaximumSpeed);
    _moveEnemyState = _enemyStateHorizontalTurningPlayer.get();
    _shotEnemyState = _enemyStateSearchPlayer.get();
    // Linked to itself, as movement has just one state.
    Link({_enemyStateHorizontalTurningPlayer.get(), _enemyStateHorizontalTurningPlayer.get()});
    // A loop: the search leads to the burst once the player is closer than 10, and the burst leads
    // back to the search.
    Link({_enemyStateSearchPlayer.get(), _enemyStateBurstShootPlayer.get(),
          _enemyStateSearchPlayer.get()});
}

void HeavyBomberController::onUpdate() {
    // Passing the addresses of both pointers lets Step move each chain on to its next state.
    Step({&_moveEnemyState, &_shotEnemyState}, _facing);
}

} // namespace game
