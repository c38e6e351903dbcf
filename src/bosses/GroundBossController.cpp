/*
 * Looks up the seven shared gun mounts, lets subclasses ask which are gone, and goes straight to
 * the explosion at the killing hit, with no fall first.
 */
#include "bosses/GroundBossController.h"

namespace game {

void GroundBossController::onStart() {
    _backCannonLeft = FindGunMount("BackCannonBodyLeft/Cannon");
    _backCannonRight = FindGunMount("BackCannonBodyRight/Cannon");
    _middleCannonLeft = FindGunMount("MiddleCannonBodyLeft/Cannon");
    _middleCannonRight = FindGunMount("MiddleCannonBodyRight/Cannon");
    _frontCannonLeft = FindGunMount("FrontCannonBodyLeft/Cannon");
    _frontCannonRight = FindGunMount("FrontCannonBodyRight/Cannon");
    _frontCannon = FindGunMount("FrontCannon");
}

void GroundBossController::DisableGunMounts() {
    Disable({&_backCannonLeft, &_backCannonRight, &_middleCannonLeft, &_middleCannonRight,
             &_frontCannonLeft, &_frontCannonRight, &_frontCannon});
}

void GroundBossController::Killed() {
    startSequence(ExplosionCoroutine(ExplosionRadius));
}

const BossController::Offsets& GroundBossController::RingOffsets() {
    // Zero is left out because the aimed shot itself fills it, and 180 covers -180 too, so the 1 +
    // 7 shots lie 45 degrees apart.
    static const Offsets ring{-135, -90, -45, 45, 90, 135, 180};
    return ring;
}

bool GroundBossController::AllGone(std::initializer_list<const engine::Ref<Cannon>*> gunMounts) {
    for (const engine::Ref<Cannon>* mount : gunMounts) {
        // A mount the content never had is null as well and counts as gone; an empty list gives
        // true.
        if (mount->get() != nullptr) {
            return false;
        }
    }
    return true;
}

} // namespace game
