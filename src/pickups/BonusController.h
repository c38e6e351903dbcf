#pragma once

#include "engine/Behaviour.h"

namespace game {

// The bonus medal: 500 points and a medal for the tally when the helicopter touches it.
class BonusController : public engine::Behaviour {
  public:
    void onUpdate() override;
    void onContact(engine::GameObject& other) override;
};

} // namespace game
