/*
 * Gives each band one gun: the back one at the top and the bottom, the front one in the middle.
 */
#include "bosses/Boss3Controller.h"

namespace game {

void Boss3Controller::onStart() {
    _frontCannon = FindGunMount("FrontCannon");
    _backCannon = FindGunMount("BackCannon");
}

void Boss3Controller::TopBand() {
    // Around 270 these give 202.5, 225, 315 and 337.5; with the straight shot that leaves
    // 45-degree gaps on both sides of the middle.
    static const Offsets spread{-67.5f, -45, 45, 67.5f};
    Fire(_backCannon, {.aim = Aim::Fixed,
                       .degree = 270,
                       .shots = 3,
                       .interval = 0.25f,
                       .cooldown = 1,
                       .offsets = spread});
}

void Boss3Controller::MiddleBand() {
    Fire(_frontCannon, {.aim = Aim::FromEachMuzzle, .shots = 3, .interval = 0.25f, .cooldown = 3});
}

void Boss3Controller::BottomBand() {
    Fire(_backCannon, {.aim = Aim::FromEachMuzzle, .shots = 5, .interval = 0.25f, .cooldown = 1});
}

void Boss3Controller::DisableGunMounts() {
    Disable({&_frontCannon, &_backCannon});
}

} // namespace game
