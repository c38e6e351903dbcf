#include "bosses/GroundBoss4Controller.h"

namespace game {

void GroundBoss4Controller::MiddleBand() {
    Aimed(_frontCannon, 6, 0.25f, 3.5f, RingOffsets());
    Parallel(_backCannonLeft, 1, 0.25f, 4);
    Parallel(_backCannonRight, 1, 0.25f, 4.5f);
    Aimed(_frontCannonLeft, 1, 0.25f, 2.5f);
    Aimed(_frontCannonRight, 1, 0.25f, 2);
}

} // namespace game
