/*
 * Finds the one shift that brings a canvas's kept-in rects inside the safe area. shiftOn has
 * collect walk the objects under the canvas and grow a single bounding box from those that show
 * something, cuts that box to the canvas, and solves x and y separately with shiftInto. An empty
 * box gives no shift.
 */
#include "engine/ui/KeepInSafeArea.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {

void grow(std::optional<UiRect::Rect>& bounds, const UiRect::Rect& r) {
    if (!bounds) {
        bounds = r;
        return;
    }
    // The far edges are taken before x and y move, since the old width and height count from the
    // old corner.
    const float right = std::max(bounds->x + bounds->w, r.x + r.w);
    const float top = std::max(bounds->y + bounds->h, r.y + r.h);
    bounds->x = std::min(bounds->x, r.x);
    bounds->y = std::min(bounds->y, r.y);
    bounds->w = right - bounds->x;
    bounds->h = top - bounds->y;
}

// What the rects below object show, laid out as they would be without the shift; parent is the
// rectangle they are laid out against, or empty at the canvas's top level.
void collect(const GameObject& object, const std::optional<UiRect::Rect>& parent, Engine& engine,
             std::optional<UiRect::Rect>& bounds) {
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        const GameObject& child = object.child(i);
        // A nested canvas works out its own shift, so its subtree stays out of this one.
        if (child.getComponent<Canvas>() != nullptr) {
            continue;
        }
        const UiRect* rect = child.getComponent<UiRect>();
        if (rect == nullptr) {
            // An object without a rect hands its parent on unchanged: a rect under a plain group
            // at the top level still counts as top level.
            collect(child, parent, engine, bounds);
            continue;
        }
        // Asked at the top level only. A rect without the component drops out there with all it
        // holds; below one that has it, every rect takes part.
        if (!parent && child.getComponent<KeepInSafeArea>() == nullptr) {
            continue;
        }
        const UiRect::Rect laid =
            rect->layOutIn(parent ? *parent : UiRect::areaRect(rect->area, engine));
        if (KeepInSafeArea::shows(child)) {
            grow(bounds, laid);
        }
        collect(child, laid, engine, bounds);
    }
}

// Along one axis: what moves [low, high] inside [safeLow, safeHigh], in whole pixels unless
// only a part of one fits.
float shiftInto(float low, float high, float safeLow, float safeHigh) {
    // Too long to fit, so the middles are lined up: 0 to 100 in a safe 20 to 100 moves by 10 and
    // sticks out 10 at each end.
    if (high - low > safeHigh - safeLow) {
        return std::round((safeLow + safeHigh - low - high) / 2);
    }
    const float needed = low < safeLow ? safeLow - low : std::min(0.0f, safeHigh - high);
    // Rounded away from zero, since a shorter move would leave part of a pixel outside. If that
    // overshoots the other end, the exact move is used: 0 to 10 in a safe 0.5 to 10.7 needs 0.5,
    // and a whole 1 would reach 11.
    const float whole = needed > 0 ? std::ceil(needed) : std::floor(needed);
    return low + whole >= safeLow && high + whole <= safeHigh ? whole : needed;
}

} // namespace

bool KeepInSafeArea::shows(const GameObject& object) {
    if (object.getComponent<Button>() != nullptr) {
        return true;
    }
    return std::any_of(object.behaviours().begin(), object.behaviours().end(),
                       [](const auto& b) { return b->drawing() != Behaviour::Drawing::None; });
}

Vec2 KeepInSafeArea::shiftOn(const GameObject& canvasObject, Engine& engine) {
    std::optional<UiRect::Rect> bounds;
    collect(canvasObject, std::nullopt, engine, bounds);
    if (!bounds) {
        return {};
    }
    const Display& display = engine.display();
    // Rounded up so that the last, partly shown column and row still count as canvas.
    const UiRect::Rect canvas{0, 0, std::ceil(Canvas::width(display)),
                              std::ceil(Canvas::height(display))};
    const UiRect::Rect shown = bounds->within(canvas);
    const UiRect::Rect safe = Canvas::safeArea(display);
    return {shiftInto(shown.x, shown.x + shown.w, safe.x, safe.x + safe.w),
            shiftInto(shown.y, shown.y + shown.h, safe.y, safe.y + safe.h)};
}

} // namespace engine
