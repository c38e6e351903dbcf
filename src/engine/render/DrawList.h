#pragma once

#include "engine/Math.h"

#include <vector>

namespace engine {

class Display;
class Scene;
struct SpriteFrame;
struct SpriteSheet;

// One textured (or, without a sheet, filled) rectangle on the pixel-art canvas.
struct DrawCommand {
    const SpriteSheet* sheet = nullptr;
    int sx = 0;
    int sy = 0;
    int sw = 0;
    int sh = 0;
    // Destination in canvas pixels, origin top left, y down.
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    // Degrees clockwise on screen about (x + pivotX, y + pivotY).
    float angle = 0;
    float pivotX = 0;
    float pivotY = 0;
    bool flipX = false;
    bool flipY = false;
    Rgba color;
    // The world's drawing order (Sprite::order, TileLayer::order); equal orders keep tree order.
    int order = 0;
    bool operator==(const DrawCommand&) const = default;
};

// A frame's picture as the backends draw it: world sprites and tiles by order, then the user
// interface canvases on top.
struct DrawList {
    float canvasWidth = 128;
    float canvasHeight = 228;
    // The canvas rows the screen's safe area leaves out at the top and the bottom.
    float unsafeTop = 0;
    float unsafeBottom = 0;
    Rgba clear{0, 0, 0, 1};
    std::vector<DrawCommand> commands;
    // The scene's frame, for the margins a picture scaled by whole multiples leaves; no panel
    // for none (the margins stay black). Content's sprites, so they outlive the scene.
    struct Surround {
        const SpriteFrame* panel = nullptr;
        const SpriteFrame* leftRail = nullptr;
        const SpriteFrame* rightRail = nullptr;
        bool operator==(const Surround&) const = default;
    };
    Surround surround;
    bool operator==(const DrawList&) const = default;
};

void buildDrawList(Scene& scene, const Display& display, DrawList& out);

} // namespace engine
