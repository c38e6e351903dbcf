/*
 * Fires the back turrets in the top band and the front turrets in the middle one, where the main
 * gun joins in depending on which turrets are left.
 */
#include "bosses/GroundBoss1Controller.h"

namespace game {

void GroundBoss1Controller::TopBand() {
    Fire(_backCannonLeft, {.aim = Aim::FromMount, .shots = 6, .interval = 0.25f, .cooldown = 1});
    Fire(_backCannonRight, {.aim = Aim::FromMount, .shots = 6, .interval = 0.25f, .cooldown = 1});
}

void GroundBoss1Controller::MiddleBand() {
    if (AllGone({&_frontCannonLeft, &_frontCannonRight})) {
        // Chosen only once the front pair is gone: with even one back turret still up the cooldown
        // is 5, with both gone it is 3.
        const float cooldown =
            AllGone({&_backCannonLeft, &_backCannonRight}) ? AllDownCooldown : FrontDownCooldown;
        Fire(_frontCannon, {.aim = Aim::FromEachMuzzle,
                            .shots = 3,
                            .interval = 0.25f,
                            .cooldown = cooldown,
                            .offsets = RingOffsets()});
    }
    Fire(_frontCannonLeft,
         {.aim = Aim::FromEachMuzzle, .shots = 6, .interval = 0.25f, .cooldown = 2});
    Fire(_frontCannonRight,
         {.aim = Aim::FromEachMuzzle, .shots = 6, .interval = 0.25f, .cooldown = 2});
}

} // namespace game
