#pragma once

#include "waves/VehicleWave.h"

namespace game {

// A wave of boats, all of one template.
class BoatEnemyManager : public VehicleWave {
  public:
    BoatEnemyManager();

  protected:
    const engine::Template* NextPrefab() override { return _boatEnemyPrefab; }

  private:
    friend void registerWaves(engine::Registry& registry);

    const engine::Template* _boatEnemyPrefab = nullptr;
};

} // namespace game
