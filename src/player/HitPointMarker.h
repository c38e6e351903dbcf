#pragma once

#include "engine/Behaviour.h"

namespace game {

// The helicopter's hit point as a small mark, for a player who wants to see exactly what an
// enemy bullet must miss. Its object sits under the muzzle flash, so it shows while the
// helicopter fires; the player's HitMarker option keeps it hidden unless chosen.
class HitPointMarker : public engine::Behaviour {
  public:
    void onCreated() override;
};

} // namespace game
