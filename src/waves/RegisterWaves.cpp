#include "waves/RegisterWaves.h"

#include "engine/Registry.h"
#include "waves/BoatEnemyManager.h"
#include "waves/BossManager.h"
#include "waves/EnemyManager.h"
#include "waves/GroundEnemyManager.h"

namespace game {

namespace {

// Units in one wave (a difficulty and the power level add a few), seconds between them, and
// world units (a speed per second, a spread): far beyond the game's own, short of overflow.
constexpr int MaxWaveCount = 100;
constexpr double MaxIntervalSeconds = 60;
constexpr double WorldLimit = 64;
// World units up a stage, as tall as the tallest map.
constexpr double StageHeightLimit = 4096;

} // namespace

// The fields both vehicle waves share, under each one's class name.
template <class T>
engine::ClassBuilder<T> registerVehicleWave(engine::Registry& registry, const char* name) {
    auto builder = registry.add<T>(name);
    builder.field("_itemPrefab", &VehicleWave::_itemPrefab)
        .field("_moveSpeed", &VehicleWave::_moveSpeed, engine::inRange(0, WorldLimit))
        .field("_enemyCount", &VehicleWave::_enemyCount, engine::inRange(0, MaxWaveCount))
        // 0 releases the units on consecutive frames, as a column of vehicles does.
        .field("_interval", &VehicleWave::_interval, engine::inRange(0, MaxIntervalSeconds))
        .enumField("_appearancePosition", &VehicleWave::_appearancePosition,
                   {"Forward", "Left", "Right"})
        .enumField("_appearanceType", &VehicleWave::_appearanceType, {"Point", "Random"})
        .field("_randomPositionRange", &VehicleWave::_randomPositionRange,
               engine::inRange(0, WorldLimit));
    return builder;
}

void registerWaves(engine::Registry& registry) {
    registry.add<EnemyManager>("EnemyManager")
        .field("_enemyPrefabs", &EnemyManager::_enemyPrefabs)
        .field("_itemPrefab", &EnemyManager::_itemPrefab)
        .enumField("_enemyType", &EnemyManager::_enemyType, EnemyManager::EnemyTypeNames())
        .field("_enemyCount", &EnemyManager::_enemyCount, engine::inRange(0, MaxWaveCount))
        .field("_interval", &EnemyManager::_interval, engine::above(0, MaxIntervalSeconds))
        .enumField("_showPosition", &EnemyManager::_showPosition,
                   {"Point", "Random", "Left", "Right"});
    registry.add<BossManager>("BossManager")
        .field("_bossPrefabs", &BossManager::_bossPrefabs)
        .enumField("_bossType", &BossManager::_bossType, BossManager::BossTypeNames())
        .field("_scrollStopPositionY", &BossManager::_scrollStopPositionY,
               engine::inRange(0, StageHeightLimit))
        .field("_bonusPrefab", &BossManager::_bonusPrefab);
    registerVehicleWave<GroundEnemyManager>(registry, "GroundEnemyManager")
        .field("_groundEnemyPrefabs", &GroundEnemyManager::_groundEnemyPrefabs);
    registerVehicleWave<BoatEnemyManager>(registry, "BoatEnemyManager")
        .field("_boatEnemyPrefab", &BoatEnemyManager::_boatEnemyPrefab);
}

} // namespace game
