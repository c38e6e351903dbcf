#include "game/GameBehaviours.h"

#include "engine/Registry.h"

namespace game {

// Each subsystem registers its own classes; add a subsystem's call here.
void registerGameBehaviours(engine::Registry& registry) { (void)registry; }

} // namespace game
