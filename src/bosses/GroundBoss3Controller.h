#pragma once

#include "bosses/GroundBossController.h"

namespace game {

// The third ground boss: six turrets firing in the middle of its slow patrol; with all six
// down its main gun fires rings at every height.
class GroundBoss3Controller : public GroundBossController {
  public:
    static constexpr float SpeedYValue = 0.25f;

    GroundBoss3Controller() : GroundBossController("GroundBoss3") {}

  protected:
    float SpeedY() const override { return SpeedYValue; }
    float MiddleBandTopY() const override { return 4.0f; }
    void MiddleBand() override;
    void AnyBand() override;
};

} // namespace game
