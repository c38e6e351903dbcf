#include "bosses/Boss2Controller.h"

namespace game {

void Boss2Controller::onStart() {
    _frontCannon = FindGunMount("FrontCannon");
    _missileCannon = FindGunMount("MissileCannon");
}

void Boss2Controller::TopBand() {
    Aimed(_missileCannon, 6, 0.25f, 1);
}

void Boss2Controller::MiddleBand() {
    static const Offsets fan{-67.5f, -45, -22.5f, 22.5f, 45, 67.5f};
    Aimed(_frontCannon, 3, 0.5f, 3, fan);
}

void Boss2Controller::DisableGunMounts() {
    Disable({&_frontCannon, &_missileCannon});
}

} // namespace game
