#pragma once

#include "engine/Behaviour.h"

namespace engine {

struct SpriteFrame;

// What fills the window around a picture scaled by whole multiples: beside a canvas, the
// frame's own sprites. The first active canvas that carries one gives the look.
class PictureSurround : public Behaviour {
  public:
    // Tiled over the margins on the canvas's own grid, as the side panels tile.
    const SpriteFrame* panel = nullptr;
    // Down the portrait band's edges, through the margins above and below the canvas.
    const SpriteFrame* leftRail = nullptr;
    const SpriteFrame* rightRail = nullptr;
};

} // namespace engine
