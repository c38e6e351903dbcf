#include "game/GameBehaviours.h"

#include "engine/Registry.h"
#include "player/RegisterPlayer.h"
#include "screens/RegisterScreens.h"
#include "session/RegisterSession.h"
#include "sound/RegisterSound.h"

namespace game {

// Each subsystem registers its own classes; add a subsystem's call here.
void registerGameBehaviours(engine::Registry& registry) {
    registerSession(registry);
    registerPlayer(registry);
    registerSound(registry);
    registerScreens(registry);
}

} // namespace game
