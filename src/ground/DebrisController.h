#pragma once

#include "engine/Behaviour.h"

namespace game {

// What a destroyed turret, vehicle or object leaves: it lies where it was put and goes once the
// camera has left it far behind.
class DebrisController : public engine::Behaviour {
  public:
    void onUpdate() override;
};

} // namespace game
