#pragma once

#include "enemies/HeavyBomberController.h"

namespace game {

// A heavy bomber that turns to face the player.
class Enemy9Controller : public HeavyBomberController {
  public:
    Enemy9Controller();
};

} // namespace game
