#pragma once

#include "engine/Behaviour.h"

namespace game {

// One player shot: flies up along its own axis and leaves above the playfield.
class ShotController : public engine::Behaviour {
  public:
    static constexpr float Speed = 17.8125f;

    void onStart() override;
    void onUpdate() override;
};

} // namespace game
