#include "bosses/GroundBoss1Controller.h"

namespace game {

void GroundBoss1Controller::TopBand() {
    Parallel(_backCannonLeft, 6, 0.25f, 1);
    Parallel(_backCannonRight, 6, 0.25f, 1);
}

void GroundBoss1Controller::MiddleBand() {
    if (AllGone({&_frontCannonLeft, &_frontCannonRight})) {
        const float cooldown =
            AllGone({&_backCannonLeft, &_backCannonRight}) ? AllDownCooldown : FrontDownCooldown;
        Aimed(_frontCannon, 3, 0.25f, cooldown, RingOffsets());
    }
    Aimed(_frontCannonLeft, 6, 0.25f, 2);
    Aimed(_frontCannonRight, 6, 0.25f, 2);
}

} // namespace game
