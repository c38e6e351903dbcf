#include "game/GameBehaviours.h"

#include "bosses/RegisterBosses.h"
#include "enemies/RegisterEnemies.h"
#include "engine/Registry.h"
#include "ground/RegisterGround.h"
#include "pickups/RegisterPickups.h"
#include "player/RegisterPlayer.h"
#include "playfield/RegisterPlayfield.h"
#include "screens/RegisterScreens.h"
#include "session/RegisterSession.h"
#include "sound/RegisterSound.h"
#include "waves/RegisterWaves.h"
#include "weapons/RegisterWeapons.h"

namespace game {

// Each subsystem registers its own classes; add a subsystem's call here.
void registerGameBehaviours(engine::Registry& registry) {
    // Every collider layer the game's content uses; a new kind of body adds its own here.
    registry.addColliderLayers({"Player", "Shot", "Item", "Enemy", "EnemyBullet", "Ground"});
    registerPlayfield(registry);
    registerSession(registry);
    registerPlayer(registry);
    registerSound(registry);
    registerScreens(registry);
    registerWeapons(registry);
    registerEnemies(registry);
    registerGround(registry);
    registerPickups(registry);
    registerBosses(registry);
    registerWaves(registry);
}

} // namespace game
