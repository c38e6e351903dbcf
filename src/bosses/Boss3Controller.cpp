#include "bosses/Boss3Controller.h"

namespace game {

void Boss3Controller::onStart() {
    _frontCannon = FindGunMount("FrontCannon");
    _backCannon = FindGunMount("BackCannon");
}

void Boss3Controller::TopBand() {
    static const Offsets spread{-67.5f, -45, 45, 67.5f};
    AtAngle(_backCannon, 270, 3, 0.25f, 1, spread);
}

void Boss3Controller::MiddleBand() {
    Aimed(_frontCannon, 3, 0.25f, 3);
}

void Boss3Controller::BottomBand() {
    Aimed(_backCannon, 5, 0.25f, 1);
}

void Boss3Controller::DisableGunMounts() {
    Disable({&_frontCannon, &_backCannon});
}

} // namespace game
