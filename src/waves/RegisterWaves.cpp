#include "waves/RegisterWaves.h"

#include "engine/Registry.h"
#include "waves/BossManager.h"
#include "waves/EnemyManager.h"

namespace game {

void registerWaves(engine::Registry& registry) {
    registry.add<EnemyManager>("EnemyManager")
        .field("_enemyPrefabs", &EnemyManager::_enemyPrefabs)
        .field("_itemPrefab", &EnemyManager::_itemPrefab)
        .enumField("_enemyType", &EnemyManager::_enemyType, EnemyManager::EnemyTypeNames())
        .field("_enemyCount", &EnemyManager::_enemyCount)
        .field("_interval", &EnemyManager::_interval)
        .enumField("_showPosition", &EnemyManager::_showPosition,
                   {"Point", "Random", "Left", "Right"});
    registry.add<BossManager>("BossManager")
        .field("_bossPrefabs", &BossManager::_bossPrefabs)
        .enumField("_bossType", &BossManager::_bossType, BossManager::BossTypeNames())
        .field("_scrollStopPositionY", &BossManager::_scrollStopPositionY)
        .field("_bonusPrefab", &BossManager::_bonusPrefab);
}

} // namespace game
