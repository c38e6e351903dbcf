#include "bosses/GroundBoss3Controller.h"

namespace game {

void GroundBoss3Controller::MiddleBand() {
    Parallel(_backCannonLeft, 3, 0.25f, 1);
    Parallel(_backCannonRight, 3, 0.25f, 1);
    Parallel(_middleCannonLeft, 2, 0.25f, 1);
    Parallel(_middleCannonRight, 2, 0.25f, 1);
    Aimed(_frontCannonLeft, 1, 0, 1);
    Aimed(_frontCannonRight, 1, 0, 1);
}

void GroundBoss3Controller::AnyBand() {
    if (AllGone({&_backCannonLeft, &_backCannonRight, &_middleCannonLeft, &_middleCannonRight,
                 &_frontCannonLeft, &_frontCannonRight})) {
        Aimed(_frontCannon, 6, 0.25f, 2, RingOffsets());
    }
}

} // namespace game
