#pragma once

#include "bosses/BossController.h"

namespace game {

// A boss on the ground: a hull that carries boss turrets, explodes where it stands within
// three units, and lets shots pass through once it is shot down.
class GroundBossController : public BossController {
  public:
    static constexpr float ExplosionRadius = 3;

  protected:
    using BossController::BossController;

    void Killed() override;
    // The rows of boss turrets a ground boss may carry, each a gun mount below a turret.
    static constexpr const char* BackLeftPath = "BackCannonBodyLeft/Cannon";
    static constexpr const char* BackRightPath = "BackCannonBodyRight/Cannon";
    static constexpr const char* MiddleLeftPath = "MiddleCannonBodyLeft/Cannon";
    static constexpr const char* MiddleRightPath = "MiddleCannonBodyRight/Cannon";
    static constexpr const char* FrontLeftPath = "FrontCannonBodyLeft/Cannon";
    static constexpr const char* FrontRightPath = "FrontCannonBodyRight/Cannon";
    // Seven more directions around an aimed shot: a ring of eight at 45 degrees.
    static const Offsets& RingOffsets();
    // True when every mount given has gone with its turret.
    static bool AllGone(std::initializer_list<const engine::Ref<Cannon>*> gunMounts);
};

} // namespace game
