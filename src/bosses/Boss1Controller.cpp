#include "bosses/Boss1Controller.h"

namespace game {

namespace {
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
    Aimed(_backCannon, 6, 0.25f, 0, EightWay());
    Aimed(_missileCannon, 3, 0.25f, 1);
}

void Boss1Controller::MiddleBand() {
    Aimed(_middleCannon, 3, 0.25f, 3);
    Aimed(_frontCannon, 3, 0.25f, 3);
}

void Boss1Controller::BottomBand() {
    AtAngle(_backCannon, 270, 3, 0.25f, 1, EightWay());
}

void Boss1Controller::DisableGunMounts() {
    Disable({&_backCannon, &_frontCannon, &_middleCannon, &_missileCannon});
}

} // namespace game
