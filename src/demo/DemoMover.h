#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace demo {

// Moves its object at a steady velocity, turning back at the sides of a box around the
// origin and spinning as it goes; reports each contact as an event.
class DemoMover : public engine::Behaviour {
  public:
    engine::Vec2 _velocity{1, 0};
    engine::Vec2 _bounds{3, 6};
    float _spin = 0;

    void onUpdate() override;
    void onContact(engine::GameObject& other) override;
};

} // namespace demo
