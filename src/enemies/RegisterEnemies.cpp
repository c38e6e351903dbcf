/*
 * Adds the fourteen enemy controller classes to the engine's registry. registerEnemies is the
 * entry point and calls registerEnemyType once for each class; the template binds the same three
 * fields each time. A new enemy type needs its header included above and a call of its own in
 * registerEnemies.
 */
#include "enemies/RegisterEnemies.h"

#include "enemies/Enemy10Controller.h"
#include "enemies/Enemy11Controller.h"
#include "enemies/Enemy12Controller.h"
#include "enemies/Enemy13Controller.h"
#include "enemies/Enemy1Controller.h"
#include "enemies/Enemy3Controller.h"
#include "enemies/Enemy4Controller.h"
#include "enemies/Enemy5Controller.h"
#include "enemies/Enemy6Controller.h"
#include "enemies/Enemy7Controller.h"
#include "enemies/TunedAirTypes.h"
#include "engine/Registry.h"
#include "game/UnitLimits.h"

namespace game {

// Every type takes the body's content fields under its own class name.
template <class T> void registerEnemyType(engine::Registry& registry, const char* name) {
    // The field pointers name members of EnemyController, so T has to derive from it. Life and
    // score are given a range from 0 to their limits in UnitLimits; the prefab field has none.
    registry.add<T>(name)
        .field("_explosionPrefab", &EnemyController::_explosionPrefab)
        .field("_life", &EnemyController::_life, engine::inRange(0, UnitLimits::MaxLife))
        .field("_score", &EnemyController::_score, engine::inRange(0, UnitLimits::MaxScore));
}

void registerEnemies(engine::Registry& registry) {
    // The compiler does not compare the string with the template argument, so the two must be
    // changed together.
    registerEnemyType<Enemy1Controller>(registry, "Enemy1Controller");
    // Enemy2, Enemy8, Enemy9 and Enemy14 have no header of their own and come from
    // TunedAirTypes.h.
    registerEnemyType<Enemy2Controller>(registry, "Enemy2Controller");
    registerEnemyType<Enemy3Controller>(registry, "Enemy3Controller");
    registerEnemyType<Enemy4Controller>(registry, "Enemy4Controller");
    registerEnemyType<Enemy5Controller>(registry, "Enemy5Controller");
    registerEnemyType<Enemy6Controller>(registry, "Enemy6Controller");
    registerEnemyType<Enemy7Controller>(registry, "Enemy7Controller");
    registerEnemyType<Enemy8Controller>(registry, "Enemy8Controller");
    registerEnemyType<Enemy9Controller>(registry, "Enemy9Controller");
    registerEnemyType<Enemy10Controller>(registry, "Enemy10Controller");
    registerEnemyType<Enemy11Controller>(registry, "Enemy11Controller");
    registerEnemyType<Enemy12Controller>(registry, "Enemy12Controller");
    registerEnemyType<Enemy13Controller>(registry, "Enemy13Controller");
    registerEnemyType<Enemy14Controller>(registry, "Enemy14Controller");
}

} // namespace game
