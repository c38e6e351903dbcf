#pragma once

#include "bosses/BossController.h"

namespace game {

// A boss on the ground: a hull that carries boss turrets, explodes where it stands within
// three units, and lets shots pass through once it is shot down. Its main gun "FrontCannon" is
// its own; each turret's gun mount is the "Cannon" under it and goes with the turret. A boss
// with two rows of turrets has no middle row: those mounts are absent from the start.
class GroundBossController : public BossController {
  public:
    static constexpr float ExplosionRadius = 3;

    void onStart() override;

  protected:
    using BossController::BossController;

    void Killed() override;
    void DisableGunMounts() override;
    // Seven more directions around an aimed shot: a ring of eight at 45 degrees.
    static const Offsets& RingOffsets();
    // True when every mount given has gone with its turret.
    static bool AllGone(std::initializer_list<const engine::Ref<Cannon>*> gunMounts);

    engine::Ref<Cannon> _backCannonLeft;
    engine::Ref<Cannon> _backCannonRight;
    engine::Ref<Cannon> _middleCannonLeft;
    engine::Ref<Cannon> _middleCannonRight;
    engine::Ref<Cannon> _frontCannonLeft;
    engine::Ref<Cannon> _frontCannonRight;
    engine::Ref<Cannon> _frontCannon;
};

} // namespace game
