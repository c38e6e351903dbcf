/*
 * Makes the player's three behaviours known to the engine by name; only the controller exposes
 * fields, and the names given here are the strings they are registered under.
 */
#include "player/RegisterPlayer.h"

#include "engine/Registry.h"
#include "player/HitPointMarker.h"
#include "player/PlayerController.h"
#include "player/ShotController.h"

namespace game {

void registerPlayer(engine::Registry& registry) {
    registry.add<PlayerController>("PlayerController")
        .field("_shotPrefabs", &PlayerController::_shotPrefabs)
        .field("_explosion", &PlayerController::_explosion);
    registry.add<ShotController>("ShotController");
    registry.add<HitPointMarker>("HitPointMarker");
}

} // namespace game
