#pragma once

#include "engine/Behaviour.h"

namespace engine {

class Display;

// The root of a user interface, drawn over the world in canvas pixels: the pixel-art canvas
// is 228 pixels high (16 per world unit over the camera's 14.25) and as wide as the screen's
// aspect makes it. Higher sortOrder draws on top.
class Canvas : public Behaviour {
  public:
    static constexpr float Height = 228;
    int sortOrder = 0;

    static float width(const Display& display);

    void onCreated() override;
    void onDestroyed() override;
};

} // namespace engine
