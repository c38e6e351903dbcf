#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

struct SpriteFrame;

// Draws a frame of a sprite sheet at its object, rotated and scaled with it, the tint
// multiplied in. Higher order draws later (on top); equal orders draw in tree order.
class Sprite : public Behaviour {
  public:
    Sprite() : Behaviour(Drawing::Sprite) {}

    const SpriteFrame* sprite = nullptr;
    Rgba color;
    int order = 0;
    bool flipX = false;
    bool flipY = false;
};

} // namespace engine
