/*
 * Arms this boss with a single gun, fired in the middle band alone.
 */
#include "bosses/Boss4Controller.h"

namespace game {

void Boss4Controller::onStart() {
    _frontCannon = FindGunMount("FrontCannon");
}

void Boss4Controller::MiddleBand() {
    // Fifteen offsets and the aimed shot make sixteen ways of 22.5 degrees; -180 is left out
    // because 180 is the same direction.
    static const Offsets ring{-157.5f, -135,  -112.5f, -90,    -67.5f, -45,    -22.5f, 22.5f,
                              45,      67.5f, 90,      112.5f, 135,    157.5f, 180};
    Fire(_frontCannon,
         {.aim = Aim::FromEachMuzzle, .shots = 3, .interval = 1, .cooldown = 2, .offsets = ring});
}

void Boss4Controller::DisableGunMounts() {
    Disable({&_frontCannon});
}

} // namespace game
