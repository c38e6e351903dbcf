#pragma once

#include "engine/Handle.h"
#include "playfield/Borders.h"
#include "weapons/BulletController.h"

namespace engine {
class GameObject;
}

namespace game {

// An enemy missile: twice a bullet's speed, a launch sound, a body that shows its heading in
// sixteen steps, and borders far outside the screen so that it leaves the view before it goes.
class MissileController : public BulletController {
  public:
    static constexpr float Speed = 14.25f;
    static constexpr float BorderX = playfield::BorderX + 14.25f;
    static constexpr float BorderY = playfield::BorderY + 14.25f;

    void onCreated() override;
    void onStart() override;
    void onUpdate() override;

  private:
    engine::Ref<engine::GameObject> _bodyTransform;
};

} // namespace game
