#pragma once

#include "engine/Behaviour.h"

namespace game {

// The bonus medal: 500 points and a medal for the tally when the helicopter touches it.
// Final, so that a count of its own class counts every medal (see AutoplaySight).
class BonusController final : public engine::Behaviour {
  public:
    void onUpdate() override;
    void onContact(engine::GameObject& other) override;
};

} // namespace game
