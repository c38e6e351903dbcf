/*
 * Registers the eight boss classes by name, each with the same six fields, so that content can
 * name a boss and set its prefabs, life and score. One template does the work for each class,
 * which keeps the field list in a single place. A new boss needs its include and one more line in
 * registerBosses.
 */
#include "bosses/RegisterBosses.h"

#include "bosses/Boss1Controller.h"
#include "bosses/Boss2Controller.h"
#include "bosses/Boss3Controller.h"
#include "bosses/Boss4Controller.h"
#include "bosses/GroundBoss1Controller.h"
#include "bosses/GroundBoss2Controller.h"
#include "bosses/GroundBoss3Controller.h"
#include "bosses/GroundBoss4Controller.h"
#include "engine/Registry.h"

namespace game {

// Every boss takes the body's content fields under its own class name.
template <class T> void registerBoss(engine::Registry& registry, const char* name) {
    // The fields are private to BossController; its friend declaration for this template grants
    // the access, so the template's signature and that declaration must change together.
    registry.add<T>(name)
        .field("_smallFirePrefab", &BossController::_smallFirePrefab)
        .field("_explosionPrefab", &BossController::_explosionPrefab)
        .field("_bigExplosionPrefab", &BossController::_bigExplosionPrefab)
        .field("_debrisPrefab", &BossController::_debrisPrefab)
        .field("_life", &BossController::_life)
        .field("_score", &BossController::_score);
}

void registerBosses(engine::Registry& registry) {
    registerBoss<Boss1Controller>(registry, "Boss1Controller");
    registerBoss<Boss2Controller>(registry, "Boss2Controller");
    registerBoss<Boss3Controller>(registry, "Boss3Controller");
    registerBoss<Boss4Controller>(registry, "Boss4Controller");
    registerBoss<GroundBoss1Controller>(registry, "GroundBoss1Controller");
    registerBoss<GroundBoss2Controller>(registry, "GroundBoss2Controller");
    registerBoss<GroundBoss3Controller>(registry, "GroundBoss3Controller");
    registerBoss<GroundBoss4Controller>(registry, "GroundBoss4Controller");
}

} // namespace game
