/*
 * Registers the weapon behaviours under their names and exposes the cannon's private template
 * pointer as a field, which the friend declaration in Cannon allows.
 */
#include "weapons/RegisterWeapons.h"

#include "engine/Registry.h"
#include "weapons/BulletController.h"
#include "weapons/Cannon.h"
#include "weapons/MissileController.h"

namespace game {

void registerWeapons(engine::Registry& registry) {
    registry.add<Cannon>("Cannon").field("_bulletPrefab", &Cannon::_bulletPrefab);
    registry.add<BulletController>("BulletController");
    registry.add<MissileController>("MissileController");
}

} // namespace game
