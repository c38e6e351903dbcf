/*
 * Sets up a vehicle wave with the boat's kind and wave name.
 */
#include "waves/BoatEnemyManager.h"

namespace game {

BoatEnemyManager::BoatEnemyManager() : VehicleWave("boat", "BoatEnemy") {}

} // namespace game
