#include "waves/RegisterWaves.h"

#include "engine/Registry.h"
#include "waves/EnemyManager.h"

namespace game {

void registerWaves(engine::Registry& registry) {
    registry.add<EnemyManager>("EnemyManager")
        .field("_enemyPrefabs", &EnemyManager::_enemyPrefabs)
        .field("_itemPrefab", &EnemyManager::_itemPrefab)
        .enumField("_enemyType", &EnemyManager::_enemyType, EnemyManager::EnemyTypeNames())
        .field("_enemyCount", &EnemyManager::_enemyCount, engine::inRange(0, 100))
        .field("_interval", &EnemyManager::_interval, engine::above(0, 60))
        .enumField("_showPosition", &EnemyManager::_showPosition,
                   {"Point", "Random", "Left", "Right"});
}

} // namespace game
