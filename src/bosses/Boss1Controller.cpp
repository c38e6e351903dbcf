/*
 * Picks the guns for each height band of this boss's patrol. The band methods are called again
 * each frame while the boss is in the band, and Fire ignores a gun that is still in its burst, so
 * they simply restate the wanted burst.
 */
#include "bosses/Boss1Controller.h"

namespace game {

namespace {
// Seven offsets, because the undeflected shot is the eighth way. From 270 degrees they give 315,
// 0, 45 and so on to 225.
const Cannon::Offsets& EightWay() {
    static const Cannon::Offsets ring{45, 90, 135, 180, 225, 270, 315};
    return ring;
}
} // namespace

void Boss1Controller::onStart() {
    _backCannon = FindGunMount("BackCannon");
    _middleCannon = FindGunMount("MiddleCannon");
    _frontCannon = FindGunMount("FrontCannon");
    _missileCannon = FindGunMount("MissileCannon");
}

void Boss1Controller::TopBand() {
    Fire(_backCannon, {.aim = Aim::FromEachMuzzle,
                       .shots = 6,
                       .interval = 0.25f,
                       .cooldown = 0,
                       .offsets = EightWay()});
    Fire(_missileCannon,
         {.aim = Aim::FromEachMuzzle, .shots = 3, .interval = 0.25f, .cooldown = 1});
}

void Boss1Controller::MiddleBand() {
    Fire(_middleCannon, {.aim = Aim::FromEachMuzzle, .shots = 3, .interval = 0.25f, .cooldown = 3});
    Fire(_frontCannon, {.aim = Aim::FromEachMuzzle, .shots = 3, .interval = 0.25f, .cooldown = 3});
}

void Boss1Controller::BottomBand() {
    Fire(_backCannon, {.aim = Aim::Fixed,
                       .degree = 270,
                       .shots = 3,
                       .interval = 0.25f,
                       .cooldown = 1,
                       .offsets = EightWay()});
}

// Runs every frame once the boss is destroyed; Disable clears the references, so later calls find
// nothing to do.
void Boss1Controller::DisableGunMounts() {
    Disable({&_backCannon, &_frontCannon, &_middleCannon, &_missileCannon});
}

} // namespace game
