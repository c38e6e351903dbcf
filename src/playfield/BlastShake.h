#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Registry;
}

namespace game {

// Beside an explosion's sprite: when the blast starts, the picture of the world shakes and the
// playfield may flash white, as far as the player's shake-and-flash setting lets them.
class BlastShake : public engine::Behaviour {
  public:
    void onStart() override;

  private:
    friend void registerPlayfield(engine::Registry& registry);

    float _seconds = 0.3f;
    // Canvas pixels at the start of the shake.
    float _pixels = 2;
    // The white flash's alpha at its start; 0 for none.
    float _flash = 0;
    float _flashSeconds = 0.25f;
};

} // namespace game
