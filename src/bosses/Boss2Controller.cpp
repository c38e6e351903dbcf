/*
 * Fires missiles in the top band and a fan in the middle one; there is no attack of its own for
 * the bottom band.
 */
#include "bosses/Boss2Controller.h"

namespace game {

void Boss2Controller::onStart() {
    _frontCannon = FindGunMount("FrontCannon");
    _missileCannon = FindGunMount("MissileCannon");
}

void Boss2Controller::TopBand() {
    Fire(_missileCannon,
         {.aim = Aim::FromEachMuzzle, .shots = 6, .interval = 0.25f, .cooldown = 1});
}

void Boss2Controller::MiddleBand() {
    // Steps of 22.5 degrees around the aimed shot, which is the missing zero: seven ways across
    // 135 degrees.
    static const Offsets fan{-67.5f, -45, -22.5f, 22.5f, 45, 67.5f};
    Fire(_frontCannon,
         {.aim = Aim::FromEachMuzzle, .shots = 3, .interval = 0.5f, .cooldown = 3, .offsets = fan});
}

void Boss2Controller::DisableGunMounts() {
    Disable({&_frontCannon, &_missileCannon});
}

} // namespace game
