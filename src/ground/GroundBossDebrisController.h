#pragma once

#include "engine/Behaviour.h"
#include "playfield/Borders.h"

namespace game {

// A ground boss's wreck: larger than other debris, so it stays until it is further below.
class GroundBossDebrisController : public engine::Behaviour {
  public:
    static constexpr float DisappearMargin = playfield::BorderY + 3;

    void onUpdate() override;
};

} // namespace game
