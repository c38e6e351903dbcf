#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Registry;
}

namespace game {

// An enemy bullet: flies straight along the heading its gun mount gave it, relative to the sky
// area, and removes itself once outside the playfield's borders.
class BulletController : public engine::Behaviour {
  public:
    static constexpr float Speed = 7.125f;

    float Degree() const;
    void SetDegree(float degree);

    void onUpdate() override;

  protected:
    // One frame of straight flight at speed; true once the local position is strictly beyond
    // ±borderX or ±borderY (the object is then already being removed).
    bool Fly(float speed, float borderX, float borderY);

    float _radian = 0;
};

} // namespace game
