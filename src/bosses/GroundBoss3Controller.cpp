/*
 * Requests turret bursts by band and the main gun's by turret loss alone, so that gun's fire isn't
 * tied to height.
 */
#include "bosses/GroundBoss3Controller.h"

namespace game {

void GroundBoss3Controller::MiddleBand() {
    Fire(_backCannonLeft, {.aim = Aim::FromMount, .shots = 3, .interval = 0.25f, .cooldown = 1});
    Fire(_backCannonRight, {.aim = Aim::FromMount, .shots = 3, .interval = 0.25f, .cooldown = 1});
    Fire(_middleCannonLeft, {.aim = Aim::FromMount, .shots = 2, .interval = 0.25f, .cooldown = 1});
    Fire(_middleCannonRight, {.aim = Aim::FromMount, .shots = 2, .interval = 0.25f, .cooldown = 1});
    // A single shot has no gap to keep, hence the zero interval; the cooldown alone sets the pace.
    Fire(_frontCannonLeft, {.aim = Aim::FromEachMuzzle, .shots = 1, .interval = 0, .cooldown = 1});
    Fire(_frontCannonRight, {.aim = Aim::FromEachMuzzle, .shots = 1, .interval = 0, .cooldown = 1});
}

void GroundBoss3Controller::AnyBand() {
    // By now the middle band's requests find no mounts, so the main gun is the only one still
    // firing.
    if (AllGone({&_backCannonLeft, &_backCannonRight, &_middleCannonLeft, &_middleCannonRight,
                 &_frontCannonLeft, &_frontCannonRight})) {
        Fire(_frontCannon, {.aim = Aim::FromEachMuzzle,
                            .shots = 6,
                            .interval = 0.25f,
                            .cooldown = 2,
                            .offsets = RingOffsets()});
    }
}

} // namespace game
