#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Registry;
}

namespace game {

// The power-up item: swings sideways about where it appeared, left first, while it drifts down
// the screen, until the helicopter takes it or it falls below the view.
class ItemController : public engine::Behaviour {
  public:
    static constexpr float Radius = 3;
    // A quarter turn a second: one full swing every four seconds.
    static constexpr float Speed = 1.5707964f;

    float StartX() const { return _startX; }

    void onCreated() override;
    void onStart() override;
    void onUpdate() override;

  private:
    float _startX = 0;
    float _radian = 1.5707964f;
};

} // namespace game
