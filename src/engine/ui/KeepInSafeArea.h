#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

// On a top-level UiRect of a canvas: part of a screen's own layout (a title, a menu, a panel
// over the play), which keeps out of the screen's unsafe edges. Every such rect of the canvas,
// with all it holds, moves by one shift, so that the layout holds together: the least, in whole
// canvas pixels, that brings what they show (texts, images, buttons and sliders, shown now or
// not, so that opening a panel moves nothing) inside the safe area, or that centres it there
// when it is larger. What lies off the canvas is left out, so with no insets nothing moves.
class KeepInSafeArea : public Behaviour {
  public:
    // The shift of those rects under that canvas object, in canvas pixels.
    static Vec2 shiftOn(const GameObject& canvasObject, Engine& engine);
    // Whether the object's rect shows something or takes a press.
    static bool shows(const GameObject& object);
};

} // namespace engine
