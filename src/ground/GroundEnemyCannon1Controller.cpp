/*
 * Links search, shot and end state into a one-way chain, so the turret never searches again after
 * its shot.
 */
#include "ground/GroundEnemyCannon1Controller.h"

#include "ground/CannonStateFactory.h"

namespace game {

GroundEnemyCannon1Controller::GroundEnemyCannon1Controller()
    : _cannonStateSearchPlayer(CannonStateFactory::CreateSearchPlayer(SearchDistance)),
      _cannonStateShootPlayer(CannonStateFactory::CreateShootPlayer()) {}

void GroundEnemyCannon1Controller::onStart() {
    // The links are plain pointers; the two unique_ptr members keep their targets alive.
    _cannonStateSearchPlayer->SetNextCannonState(_cannonStateShootPlayer.get());
    _cannonStateShootPlayer->SetNextCannonState(CannonStateFactory::CreateTerminate());
    _cannonState = _cannonStateSearchPlayer.get();
}

} // namespace game
