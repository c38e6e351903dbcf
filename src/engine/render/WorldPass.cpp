#include "engine/render/WorldPass.h"

#include "engine/Camera.h"
#include "engine/Content.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TileLayer.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Art is painted at 16 pixels per world unit.
constexpr float ArtPixelsPerUnit = 16;
// Rounding moves a picture by up to half a pixel; keep anything that could still touch the edge.
constexpr float CullMargin = 2;

// The camera's centre is the canvas's centre; only the band between left and right (canvas
// pixels) shows the world, since the side panels cover the rest.
struct View {
    float pixelsPerUnit;
    Vec3 centre;
    float width;
    float height;
    float left;
    float right;
    // The scaled clock, which moves animated tiles: still while the game is paused.
    double seconds;

    Vec2 toCanvas(Vec3 world) const {
        return {width / 2 + (world.x - centre.x) * pixelsPerUnit,
                height / 2 - (world.y - centre.y) * pixelsPerUnit};
    }
    float toWorldX(float canvasX) const { return centre.x + (canvasX - width / 2) / pixelsPerUnit; }
    bool touches(Vec2 at, float radius) const {
        return at.x + radius >= left - CullMargin && at.x - radius <= right + CullMargin &&
               at.y + radius >= -CullMargin && at.y - radius <= height + CullMargin;
    }
};

void drawSprite(const Sprite& sprite, const View& view, std::vector<DrawCommand>& out) {
    const SpriteFrame* frame = sprite.sprite;
    if (frame == nullptr || frame->sheet == nullptr) {
        return;
    }
    const GameObject& object = sprite.gameObject();
    const Vec3 scale = object.lossyScale();
    const float k = view.pixelsPerUnit / ArtPixelsPerUnit;
    DrawCommand c{.sheet = frame->sheet,
                  .sx = frame->x,
                  .sy = frame->y,
                  .sw = frame->w,
                  .sh = frame->h,
                  .w = static_cast<float>(frame->w) * std::abs(scale.x) * k,
                  .h = static_cast<float>(frame->h) * std::abs(scale.y) * k,
                  .color = sprite.color};
    c.flipX = sprite.flipX != (scale.x < 0);
    c.flipY = sprite.flipY != (scale.y < 0);
    // Pivots run from the frame's top left, y down, as the sheets give them. A flip mirrors
    // the picture inside its rectangle, so the pivot mirrors with it.
    c.pivotX = (c.flipX ? 1 - frame->pivot.x : frame->pivot.x) * c.w;
    c.pivotY = (c.flipY ? 1 - frame->pivot.y : frame->pivot.y) * c.h;
    const Vec2 at = view.toCanvas(object.position());
    const float reach =
        std::hypot(std::max(c.pivotX, c.w - c.pivotX), std::max(c.pivotY, c.h - c.pivotY));
    if (!view.touches(at, reach)) {
        return;
    }
    c.x = std::round(at.x - c.pivotX);
    c.y = std::round(at.y - c.pivotY);
    c.angle = -object.rotation();
    c.order = sprite.order;
    out.push_back(c);
}

// The cells that a span of the grid overlaps; a cell that only touches its end is not one.
int firstIndex(float fromGridOrigin, float cell) {
    return static_cast<int>(std::floor(fromGridOrigin / cell));
}
int lastIndex(float fromGridOrigin, float cell) {
    return static_cast<int>(std::ceil(fromGridOrigin / cell)) - 1;
}

void drawTiles(const TileLayer& layer, const View& view, std::vector<DrawCommand>& out) {
    const Tileset* tileset = layer.tileset;
    if (tileset == nullptr || tileset->sheet == nullptr || tileset->columns <= 0 ||
        layer.width <= 0 || layer.height <= 0) {
        return;
    }
    const Vec3 origin = layer.gameObject().position();
    const float cellW = static_cast<float>(tileset->tileWidth) / ArtPixelsPerUnit;
    const float cellH = static_cast<float>(tileset->tileHeight) / ArtPixelsPerUnit;
    const float halfH = view.height / 2 / view.pixelsPerUnit;
    const int colFirst = std::max(0, firstIndex(view.toWorldX(view.left) - origin.x, cellW));
    const int colLast =
        std::min(layer.width - 1, lastIndex(view.toWorldX(view.right) - origin.x, cellW));
    // Rows count from the top of the grid; the view's bottom edge is the last row drawn.
    const int fromBottomFirst = firstIndex(view.centre.y - halfH - origin.y, cellH);
    const int fromBottomLast = lastIndex(view.centre.y + halfH - origin.y, cellH);
    const int rowFirst = std::max(0, layer.height - 1 - fromBottomLast);
    const int rowLast = std::min(layer.height - 1, layer.height - 1 - fromBottomFirst);
    const float k = view.pixelsPerUnit / ArtPixelsPerUnit;
    for (int row = rowFirst; row <= rowLast; ++row) {
        for (int col = colFirst; col <= colLast; ++col) {
            const auto index = static_cast<std::size_t>(row * layer.width + col);
            const int cell = index < layer.tiles.size() ? layer.tiles[index] : -1;
            if (cell < 0 || cell >= tileset->count) {
                continue;
            }
            const int id = tileset->shownAt(cell, view.seconds);
            const Vec2 topLeft =
                view.toCanvas({origin.x + static_cast<float>(col) * cellW,
                               origin.y + static_cast<float>(layer.height - row) * cellH, 0});
            out.push_back({.sheet = tileset->sheet,
                           .sx = id % tileset->columns * tileset->tileWidth,
                           .sy = id / tileset->columns * tileset->tileHeight,
                           .sw = tileset->tileWidth,
                           .sh = tileset->tileHeight,
                           .x = std::round(topLeft.x),
                           .y = std::round(topLeft.y),
                           .w = static_cast<float>(tileset->tileWidth) * k,
                           .h = static_cast<float>(tileset->tileHeight) * k,
                           .color = Rgba{},
                           .order = layer.order});
        }
    }
}

void collect(GameObject& object, const View& view, std::vector<DrawCommand>& out) {
    // Removal waits for the frame's end, but what is going is no longer shown.
    if (!object.activeSelf() || object.destroyRequested()) {
        return;
    }
    for (const auto& behaviour : object.behaviours()) {
        if (behaviour->removeRequested()) {
            continue;
        }
        switch (behaviour->drawing()) {
        case Behaviour::Drawing::Sprite:
            drawSprite(static_cast<const Sprite&>(*behaviour), view, out);
            break;
        case Behaviour::Drawing::Tiles:
            drawTiles(static_cast<const TileLayer&>(*behaviour), view, out);
            break;
        default:
            break;
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        collect(object.child(i), view, out);
    }
}

} // namespace

void drawWorld(Scene& scene, const Camera& camera, DrawList& out) {
    const UiRect::Rect band = CanvasAreas::of(out.canvasWidth, out.canvasHeight).band;
    const float pixelsPerUnit = Canvas::WorldHeight / (2 * camera.orthographicSize);
    // Moving the picture by the offset is looking from the other way by as much.
    const Vec3 centre =
        camera.gameObject().position() -
        Vec3{camera.drawOffset.x / pixelsPerUnit, camera.drawOffset.y / pixelsPerUnit, 0};
    const View view{pixelsPerUnit,
                    centre,
                    out.canvasWidth,
                    out.canvasHeight,
                    band.x,
                    band.x + band.w,
                    scene.engine().clock().time()};
    // Straight into the list, sorted there, so that no other list is made each frame.
    const auto first = static_cast<std::ptrdiff_t>(out.commands.size());
    GameObject& root = scene.root();
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        collect(root.child(i), view, out.commands);
    }
    std::stable_sort(out.commands.begin() + first, out.commands.end(),
                     [](const DrawCommand& a, const DrawCommand& b) { return a.order < b.order; });
}

} // namespace engine
