/*
 * Registers the air, boss, ground and boat wave spawners with the engine registry, binding their
 * private fields to string names. The two vehicle waves go through a shared template that adds
 * their common fields, after which each appends its own template field. Enum fields also get a
 * list of value names.
 */
#include "waves/RegisterWaves.h"

#include "engine/Registry.h"
#include "waves/BoatEnemyManager.h"
#include "waves/BossManager.h"
#include "waves/EnemyManager.h"
#include "waves/GroundEnemyManager.h"

namespace game {

// The fields both vehicle waves share, under each one's class name.
template <class T>
engine::ClassBuilder<T> registerVehicleWave(engine::Registry& registry, const char* name) {
    auto builder = registry.add<T>(name);
    // The members are named through VehicleWave, where they are declared, so this one list serves
    // each class derived from it.
    builder.field("_itemPrefab", &VehicleWave::_itemPrefab)
        .field("_moveSpeed", &VehicleWave::_moveSpeed)
        .field("_enemyCount", &VehicleWave::_enemyCount)
        .field("_interval", &VehicleWave::_interval)
        .enumField("_appearancePosition", &VehicleWave::_appearancePosition,
                   {"Forward", "Left", "Right"})
        .enumField("_appearanceType", &VehicleWave::_appearanceType, {"Point", "Random"})
        .field("_randomPositionRange", &VehicleWave::_randomPositionRange);
    // Handing the builder back lets the caller chain its own fields onto the same class entry.
    return builder;
}

void registerWaves(engine::Registry& registry) {
    // The position names follow the enum's values: Point 0, Random 1, Left 2, Right 3. Reordering
    // either side alone would make content pick the wrong entry.
    registry.add<EnemyManager>("EnemyManager")
        .field("_enemyPrefabs", &EnemyManager::_enemyPrefabs)
        .field("_itemPrefab", &EnemyManager::_itemPrefab)
        .enumField("_enemyType", &EnemyManager::_enemyType, EnemyManager::EnemyTypeNames())
        .field("_enemyCount", &EnemyManager::_enemyCount)
        .field("_interval", &EnemyManager::_interval)
        .enumField("_showPosition", &EnemyManager::_showPosition,
                   {"Point", "Random", "Left", "Right"});
    // The type names come from the same table that the spawn event uses, so content and events
    // spell them alike.
    registry.add<BossManager>("BossManager")
        .field("_bossPrefabs", &BossManager::_bossPrefabs)
        .enumField("_bossType", &BossManager::_bossType, BossManager::BossTypeNames())
        .field("_scrollStopPositionY", &BossManager::_scrollStopPositionY)
        .field("_bonusPrefab", &BossManager::_bonusPrefab);
    registerVehicleWave<GroundEnemyManager>(registry, "GroundEnemyManager")
        .field("_groundEnemyPrefabs", &GroundEnemyManager::_groundEnemyPrefabs);
    registerVehicleWave<BoatEnemyManager>(registry, "BoatEnemyManager")
        .field("_boatEnemyPrefab", &BoatEnemyManager::_boatEnemyPrefab);
}

} // namespace game
