/*
 * Requests the boss's guns in the middle band alone, with no check on which turrets still stand.
 */
#include "bosses/GroundBoss4Controller.h"

namespace game {

void GroundBoss4Controller::MiddleBand() {
    Fire(_frontCannon, {.aim = Aim::FromEachMuzzle,
                        .shots = 6,
                        .interval = 0.25f,
                        .cooldown = 3.5f,
                        .offsets = RingOffsets()});
    // Cooldowns of 4 and 4.5 make the left and right turret drift apart even when their first
    // shots coincide.
    Fire(_backCannonLeft, {.aim = Aim::FromMount, .shots = 1, .interval = 0.25f, .cooldown = 4});
    Fire(_backCannonRight,
         {.aim = Aim::FromMount, .shots = 1, .interval = 0.25f, .cooldown = 4.5f});
    Fire(_frontCannonLeft,
         {.aim = Aim::FromEachMuzzle, .shots = 1, .interval = 0.25f, .cooldown = 2.5f});
    Fire(_frontCannonRight,
         {.aim = Aim::FromEachMuzzle, .shots = 1, .interval = 0.25f, .cooldown = 2});
}

} // namespace game
