#pragma once

#include "enemies/HeavyBomberController.h"

namespace game {

// A heavy bomber whose body never turns, firing fans of three.
class Enemy14Controller : public HeavyBomberController {
  public:
    Enemy14Controller();
};

} // namespace game
