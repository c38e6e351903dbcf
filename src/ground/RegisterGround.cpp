/*
 * Makes the ground behaviours known to the registry under their names, together with the private
 * fields that content may fill in. All turret classes go through one template, while vehicles,
 * stage objects and debris are added directly. Life and score are given a range from 0 to the
 * shared unit limits.
 */
#include "ground/RegisterGround.h"

#include "engine/Registry.h"
#include "game/UnitLimits.h"
#include "ground/DebrisController.h"
#include "ground/DestroyObjectController.h"
#include "ground/GroundBossCannonController.h"
#include "ground/GroundBossDebrisController.h"
#include "ground/GroundEnemyCannon1Controller.h"
#include "ground/GroundEnemyController.h"
#include "ground/Turrets.h"

namespace game {

// Every turret takes the body's content fields under its own class name.
template <class T> void registerCannonType(engine::Registry& registry, const char* name) {
    // The pointers are to members of CannonController, so T must derive from it. The name is a
    // separate string, so renaming a class does not change what it is registered as.
    registry.add<T>(name)
        .field("_explosionPrefab", &CannonController::_explosionPrefab)
        .field("_debrisPrefab", &CannonController::_debrisPrefab)
        .field("_life", &CannonController::_life, engine::inRange(0, UnitLimits::MaxLife))
        .field("_score", &CannonController::_score, engine::inRange(0, UnitLimits::MaxScore));
}

void registerGround(engine::Registry& registry) {
    // Search range and burst are not among the fields: the turrets' constructors fix them.
    registerCannonType<GroundCannon1Controller>(registry, "GroundCannon1Controller");
    registerCannonType<GroundCannon2Controller>(registry, "GroundCannon2Controller");
    registerCannonType<GroundBossCannonController>(registry, "GroundBossCannonController");
    registerCannonType<GroundEnemyCannon1Controller>(registry, "GroundEnemyCannon1Controller");
    registerCannonType<GroundEnemyCannon2Controller>(registry, "GroundEnemyCannon2Controller");
    registerCannonType<GroundEnemyCannon3Controller>(registry, "GroundEnemyCannon3Controller");
    registerCannonType<GroundEnemyCannon4Controller>(registry, "GroundEnemyCannon4Controller");
    // This class and the next name registerGround as a friend, so their private fields must be
    // listed here and not in a helper.
    registry.add<GroundEnemyController>("GroundEnemyController")
        .field("_explosionPrefab", &GroundEnemyController::_explosionPrefab)
        .field("_debrisPrefab", &GroundEnemyController::_debrisPrefab)
        .field("_life", &GroundEnemyController::_life, engine::inRange(0, UnitLimits::MaxLife))
        .field("_score", &GroundEnemyController::_score, engine::inRange(0, UnitLimits::MaxScore));
    // Unlike the vehicle it also takes an item to leave behind.
    registry.add<DestroyObjectController>("DestroyObjectController")
        .field("_explosionPrefab", &DestroyObjectController::_explosionPrefab)
        .field("_debrisPrefab", &DestroyObjectController::_debrisPrefab)
        .field("_itemPrefab", &DestroyObjectController::_itemPrefab)
        .field("_life", &DestroyObjectController::_life, engine::inRange(0, UnitLimits::MaxLife))
        .field("_score", &DestroyObjectController::_score,
               engine::inRange(0, UnitLimits::MaxScore));
    // Neither debris type has fields; how far below it must fall is set in code.
    registry.add<DebrisController>("DebrisController");
    registry.add<GroundBossDebrisController>("GroundBossDebrisController");
}

} // namespace game
