/*
 * Registers the pickup behaviours under the string names by which the registry knows them.
 */
#include "pickups/RegisterPickups.h"

#include "engine/Registry.h"
#include "pickups/BonusController.h"
#include "pickups/ItemController.h"

namespace game {

void registerPickups(engine::Registry& registry) {
    registry.add<ItemController>("ItemController");
    registry.add<BonusController>("BonusController");
}

} // namespace game
