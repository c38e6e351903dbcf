#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace game {

// The helicopter's "Body", "Rotor" and "Shadow", as the take-off, landing and respawn show
// height: the size of body and rotor, the shadow's offset to the lower right, the rotor's spin.
class HelicopterParts {
  public:
    explicit HelicopterParts(engine::GameObject& helicopter);

    // Body and rotor at (size, size, 1).
    void setSize(float size);
    // Shadow at (offset, -offset, 0).
    void setShadowOffset(float offset);
    void setRotorSpeed(float speed);
    // The rotor's "PlayerRotorTakeOff" from its first frame.
    void playTakeOff();
    // Body and rotor sprites tinted.
    void tint(engine::Rgba color);

  private:
    engine::Ref<engine::GameObject> body_;
    engine::Ref<engine::GameObject> rotor_;
    engine::Ref<engine::GameObject> shadow_;
    engine::Ref<engine::Animator> rotorAnimator_;
};

} // namespace game
