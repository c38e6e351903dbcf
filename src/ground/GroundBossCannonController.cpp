/*
 * Starts in the shared end state, so no rule ever fires.
 */
#include "ground/GroundBossCannonController.h"

#include "ground/CannonStateFactory.h"

namespace game {

void GroundBossCannonController::onStart() {
    _cannonState = CannonStateFactory::CreateTerminate();
}

} // namespace game
