#pragma once

#include "bosses/BossController.h"

namespace game {

// An airborne boss: its rotors flash with the body, and once shot down it loses its collider,
// sinks onto its shadow for a second and then blows up within two units.
class SkyBossController : public BossController {
  public:
    static constexpr int FallSteps = 10;
    static constexpr float FallStepSeconds = 0.1f;
    static constexpr float BodyShrinkStep = 0.02f;
    static constexpr float ShadowGrowStep = 0.05f;
    static constexpr float ShadowSlideX = -0.1f;
    static constexpr float ShadowSlideY = 0.15f;
    static constexpr float ExplosionRadius = 2;

    engine::Sequence FallCoroutine();

    void onCreated() override;

  protected:
    using BossController::BossController;

    void Killed() override;

  private:
    engine::Ref<engine::GameObject> _shadowTransform;
};

} // namespace game
