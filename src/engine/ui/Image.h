#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

struct SpriteFrame;

// Fills its UiRect with a colour, or with a sprite tinted by the colour; tiled repeats the
// sprite at its own size (a gauge of icons). blocksPointer makes it count as a control under
// the pointer.
class Image : public Behaviour {
  public:
    Image() : Behaviour(Drawing::Image) {}

    const SpriteFrame* sprite = nullptr;
    Rgba color;
    bool tiled = false;
    bool blocksPointer = false;
};

} // namespace engine
