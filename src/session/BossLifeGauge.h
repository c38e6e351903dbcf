#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
class Registry;
class UiRect;
} // namespace engine

namespace game {

// The boss's remaining life as a bar: shown from the moment a boss is brought on until its
// killing hit, its fill as wide a share of the track as the boss has life left.
class BossLifeGauge : public engine::Behaviour {
  public:
    void onUpdate() override;

  private:
    friend void registerSession(engine::Registry& registry);

    // What shows and hides with the boss, and the fill that shrinks with its life.
    engine::Ref<engine::GameObject> _bar;
    engine::Ref<engine::UiRect> _fill;
    float _fullWidth = 94;
};

} // namespace game
