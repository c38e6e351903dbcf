#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Registry;
}

namespace game {

// Sizes the tiled Image on its object to one pip per power level the helicopter has reached,
// the first level included: the side panel's power readout on wide screens.
class PowerLevelGauge : public engine::Behaviour {
  public:
    void onUpdate() override;

  private:
    friend void registerSession(engine::Registry& registry);

    float _pipWidth = 8;
};

} // namespace game
