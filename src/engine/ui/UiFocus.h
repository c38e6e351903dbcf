#pragma once

#include "engine/Handle.h"
#include "engine/ui/UiRect.h"

#include <optional>

namespace engine {

class Behaviour;
class Input;
class Scene;

// The keyboard's and gamepad's way through the interface: one control (a button or a slider)
// has the focus, the focus steps to the nearest control in the direction pressed, confirm
// presses a focused button, and left and right move a focused slider. Only controls the pointer
// could reach take the focus: one under a panel or off the screen is skipped. The pointer going
// down takes the focus away, so that a mouse's user sees none.
class UiFocus {
  public:
    // Once a frame, before the pointer's handling.
    void process(Scene& scene, const Input& input);
    // The topmost, then leftmost, control that the pointer could reach; none without one.
    void focusFirst(Scene& scene);
    // The focused control's rectangle, for the visible focus; nullopt with no focus.
    std::optional<UiRect::Rect> focusedRect() const;
    const Behaviour* focused() const { return focused_.get(); }

  private:
    Ref<Behaviour> focused_;
};

} // namespace engine
