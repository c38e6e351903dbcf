/*
 * Maps the height bands to bursts, with turret losses bringing in the heavier guns, and adds a
 * missile cannon that this class must look up and disable along with the base class's mounts.
 */
#include "bosses/GroundBoss2Controller.h"

namespace game {

void GroundBoss2Controller::onStart() {
    GroundBossController::onStart();
    _missileCannon = FindGunMount("MissileCannon");
}

void GroundBoss2Controller::TopBand() {
    if (AllGone({&_backCannonLeft, &_backCannonRight})) {
        Fire(_missileCannon,
             {.aim = Aim::FromEachMuzzle, .shots = 6, .interval = 0.25f, .cooldown = 1});
    }
    Fire(_backCannonLeft, {.aim = Aim::FromMount, .shots = 6, .interval = 0.25f, .cooldown = 1});
    Fire(_backCannonRight, {.aim = Aim::FromMount, .shots = 6, .interval = 0.25f, .cooldown = 1});
}

void GroundBoss2Controller::MiddleBand() {
    // One survivor of these four is enough to keep the main gun silent; the back pair doesn't
    // count here, as it matters only to the missiles.
    if (AllGone({&_middleCannonLeft, &_middleCannonRight, &_frontCannonLeft, &_frontCannonRight})) {
        Fire(_frontCannon, {.aim = Aim::FromEachMuzzle,
                            .shots = 6,
                            .interval = 0.25f,
                            .cooldown = 3,
                            .offsets = RingOffsets()});
    }
    Fire(_middleCannonLeft,
         {.aim = Aim::FromEachMuzzle, .shots = 3, .interval = 0.25f, .cooldown = 2});
    Fire(_middleCannonRight,
         {.aim = Aim::FromEachMuzzle, .shots = 3, .interval = 0.25f, .cooldown = 2});
    Fire(_frontCannonLeft,
         {.aim = Aim::FromEachMuzzle, .shots = 6, .interval = 0.25f, .cooldown = 2});
    Fire(_frontCannonRight,
         {.aim = Aim::FromEachMuzzle, .shots = 6, .interval = 0.25f, .cooldown = 2});
}

void GroundBoss2Controller::DisableGunMounts() {
    // The base call covers its own seven mounts only, so without the next line a missile burst
    // could run on after the others are stopped.
    GroundBossController::DisableGunMounts();
    Disable({&_missileCannon});
}

} // namespace game
