#include "bosses/GroundBoss2Controller.h"

namespace game {

void GroundBoss2Controller::onStart() {
    GroundBossController::onStart();
    _missileCannon = FindGunMount("MissileCannon");
}

void GroundBoss2Controller::TopBand() {
    if (AllGone({&_backCannonLeft, &_backCannonRight})) {
        Aimed(_missileCannon, 6, 0.25f, 1);
    }
    Parallel(_backCannonLeft, 6, 0.25f, 1);
    Parallel(_backCannonRight, 6, 0.25f, 1);
}

void GroundBoss2Controller::MiddleBand() {
    if (AllGone({&_middleCannonLeft, &_middleCannonRight, &_frontCannonLeft, &_frontCannonRight})) {
        Aimed(_frontCannon, 6, 0.25f, 3, RingOffsets());
    }
    Aimed(_middleCannonLeft, 3, 0.25f, 2);
    Aimed(_middleCannonRight, 3, 0.25f, 2);
    Aimed(_frontCannonLeft, 6, 0.25f, 2);
    Aimed(_frontCannonRight, 6, 0.25f, 2);
}

void GroundBoss2Controller::DisableGunMounts() {
    GroundBossController::DisableGunMounts();
    Disable({&_missileCannon});
}

} // namespace game
