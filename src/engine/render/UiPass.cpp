/*
 * Appends the user interface on top of what the draw list already holds. drawUi walks the objects
 * in drawing order, converts each UiRect to a y-down box and passes each behaviour, by its drawing
 * kind, to drawImage, drawText or drawSlider; the focus frame comes last. Nothing is sorted
 * afterwards, so the order of appending decides what covers what. The conversion reads the list's
 * canvasHeight, which must be set before the call.
 */
#include "engine/render/UiPass.h"

#include "engine/Content.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/CanvasBox.h"
#include "engine/render/TextDrawing.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOrder.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

DrawCommand framed(const SpriteFrame& frame, float x, float y, float w, float h, Rgba color) {
    return {.sheet = frame.sheet,
            .sx = frame.x,
            .sy = frame.y,
            .sw = frame.w,
            .sh = frame.h,
            .x = x,
            .y = y,
            .w = w,
            .h = h,
            .color = color};
}

// Repeats the frame at its own size from the box's bottom left; the top row and the right
// column are cut to the box.
void drawTiled(const SpriteFrame& frame, const CanvasBox& box, Rgba color, DrawList& out) {
    // With a size of zero the loops below would never advance.
    if (frame.w <= 0 || frame.h <= 0) {
        return;
    }
    const float fw = static_cast<float>(frame.w);
    const float fh = static_cast<float>(frame.h);
    // Rows go upwards from the bottom: in a box 20 high, tiles 16 high give a full row and above
    // it one of 4.
    for (float bottom = box.y + box.h; bottom > box.y; bottom -= fh) {
        const float top = std::max(box.y, bottom - fh);
        for (float left = box.x; left < box.x + box.w; left += fw) {
            const float width = std::min(fw, box.x + box.w - left);
            DrawCommand c = framed(frame, left, top, width, bottom - top, color);
            c.sw = static_cast<int>(width);
            c.sh = static_cast<int>(bottom - top);
            // A cut row keeps the lower part of the frame, so that it meets the row beneath
            // without a break: a tile 16 high cut to 4 starts 12 rows further down in the sheet.
            // The right column needs no such shift, because it loses its right side.
            c.sy = frame.y + frame.h - c.sh;
            out.commands.push_back(c);
        }
    }
}

void drawImage(const Image& image, const CanvasBox& box, DrawList& out) {
    // An image without a usable sprite is still drawn, as a plain rectangle in its colour.
    if (image.sprite == nullptr || image.sprite->sheet == nullptr) {
        out.commands.push_back(
            {.x = box.x, .y = box.y, .w = box.w, .h = box.h, .color = image.color});
    } else if (image.tiled) {
        drawTiled(*image.sprite, box, image.color, out);
    } else {
        out.commands.push_back(framed(*image.sprite, box.x, box.y, box.w, box.h, image.color));
    }
}

// Slider parts that fail this test are left out, unlike images, which fall back to a filled
// rectangle.
bool drawable(const SpriteFrame* frame) {
    return frame != nullptr && frame->sheet != nullptr;
}

// The track over the whole box, the fill from its left edge to the handle's centre, and the
// handle at its own size on top.
void drawSlider(const Slider& slider, const UiRect::Rect& rect, const CanvasBox& box,
                DrawList& out) {
    const Rgba white;
    if (drawable(slider.trackSprite)) {
        out.commands.push_back(framed(*slider.trackSprite, box.x, box.y, box.w, box.h, white));
    }
    // Rounded once and used for both fill and handle, so that the fill's end and the handle's
    // centre agree.
    const float handleX = std::round(slider.handleCentreX(rect));
    // With the handle's centre at or left of the box's edge, the fill would have no width or a
    // negative one. Otherwise the whole fill sprite is squeezed into the width, not cut.
    if (drawable(slider.fillSprite) && handleX > box.x) {
        out.commands.push_back(
            framed(*slider.fillSprite, box.x, box.y, handleX - box.x, box.h, white));
    }
    if (drawable(slider.handleSprite)) {
        const auto w = static_cast<float>(slider.handleSprite->w);
        const auto h = static_cast<float>(slider.handleSprite->h);
        // Rounded again because half of an odd width is a fraction: a handle 9 wide at handleX 50
        // gives 45.5, which becomes 46.
        out.commands.push_back(framed(*slider.handleSprite, std::round(handleX - w / 2),
                                      std::round(box.y + (box.h - h) / 2), w, h, white));
    }
}

// A one-pixel frame just outside the focused control, drawn over everything.
void drawFocus(const UiRect::Rect& rect, DrawList& out) {
    constexpr float Width = 1;
    const CanvasBox box = CanvasBox::from(rect, out.canvasHeight);
    const Rgba colour{1, 0.85f, 0.2f, 1};
    // Kept inside the canvas, so a control at the screen's edge still shows all four sides.
    const float left = std::max(0.0f, box.x - Width);
    const float top = std::max(0.0f, box.y - Width);
    // Measured from the clamped left, so the right side stays in place: a control at x 0 and 20
    // wide gives left 0 and w 21, not 22, when the canvas is wide enough.
    const float w = std::min(out.canvasWidth, box.x + box.w + Width) - left;
    const float h = std::min(out.canvasHeight, box.y + box.h + Width) - top;
    out.commands.push_back({.x = left, .y = top, .w = w, .h = Width, .color = colour});
    // The far sides are set back by Width, so they lie inside the clamped rectangle and not beyond
    // the canvas.
    out.commands.push_back({.x = left, .y = top + h - Width, .w = w, .h = Width, .color = colour});
    out.commands.push_back({.x = left, .y = top, .w = Width, .h = h, .color = colour});
    out.commands.push_back({.x = left + w - Width, .y = top, .w = Width, .h = h, .color = colour});
}

} // namespace

void drawUi(Scene& scene, DrawList& out) {
    for (GameObject* object : uiObjectsInDrawOrder(scene)) {
        const auto* uiRect = object->getComponent<UiRect>();
        // Without a UiRect there is no box to draw in, and an object on its way out is no longer
        // shown.
        if (uiRect == nullptr || object->destroyRequested()) {
            continue;
        }
        const UiRect::Rect rect = uiRect->canvasRect();
        const CanvasBox box = CanvasBox::from(rect, out.canvasHeight);
        for (const auto& behaviour : object->behaviours()) {
            if (behaviour->removeRequested()) {
                continue;
            }
            // The casts below are unchecked and rely on drawing() naming the behaviour's real
            // class; a class that returns Image without being an Image would lead to undefined
            // behaviour. A new kind needs its own case here, or it is passed over silently.
            switch (behaviour->drawing()) {
            case Behaviour::Drawing::Image:
                drawImage(static_cast<const Image&>(*behaviour), box, out);
                break;
            case Behaviour::Drawing::Text:
                drawText(static_cast<const Text&>(*behaviour), box, out);
                break;
            case Behaviour::Drawing::Slider:
                drawSlider(static_cast<const Slider&>(*behaviour), rect, box, out);
                break;
            default:
                break;
            }
        }
    }
    // Comes after the loop so that no control covers the frame; when nothing has the focus, none
    // is drawn.
    if (const auto focused = scene.engine().ui().focusedRect()) {
        drawFocus(*focused, out);
    }
}

} // namespace engine
