#include "engine/ui/UiRect.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KeepInSafeArea.h"
#include "engine/ui/PanelPlacement.h"

#include <algorithm>

namespace engine {

namespace {

UiRect::Rect parentRect(const GameObject& object, UiRect::Area area, Engine& engine) {
    for (GameObject* p = object.parent(); p != nullptr; p = p->parent()) {
        if (auto* rect = p->getComponent<UiRect>()) {
            return rect->canvasRect();
        }
        if (const auto* canvas = p->getComponent<Canvas>()) {
            UiRect::Rect rect = UiRect::areaRect(area, engine);
            if (object.getComponent<KeepInSafeArea>() != nullptr) {
                const Vec2 shift = canvas->safeAreaShift();
                rect.x += shift.x;
                rect.y += shift.y;
            }
            return rect;
        }
    }
    return UiRect::areaRect(area, engine);
}

// The pivot's reference point runs between the anchors by the pivot's fraction, so a stretched
// rectangle with no offset fills exactly its anchored span whatever its pivot.
UiRect::Rect layOut(const UiRect::Rect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                    Vec2 size, Vec2 offset) {
    const float w = parent.w * (anchorMax.x - anchorMin.x) + size.x;
    const float h = parent.h * (anchorMax.y - anchorMin.y) + size.y;
    const float refX = parent.x + parent.w * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x);
    const float refY = parent.y + parent.h * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y);
    const float pivotX = refX + offset.x;
    const float pivotY = refY + offset.y;
    return {pivotX - w * pivot.x, pivotY - h * pivot.y, w, h};
}

} // namespace

// The band and the panels hold the game's readouts, so they keep inside the screen's safe area
// (and the band clear of a banner inside it); the whole canvas is for what fills the screen.
UiRect::Rect UiRect::areaRect(Area area, Engine& engine) {
    const Display& display = engine.display();
    CanvasAreas areas = Canvas::areas(display);
    const UiRect::Rect safe = Canvas::safeArea(display);
    switch (area) {
    case UiRect::Area::Band:
        areas.band = areas.band.within(safe);
        return areas.bandClearOf(engine.banner().shownAnchor());
    case UiRect::Area::LeftPanel:
        return areas.leftPanel.within(safe);
    case UiRect::Area::RightPanel:
        return areas.rightPanel.within(safe);
    case UiRect::Area::Canvas:
        break;
    }
    return {0, 0, Canvas::width(display), Canvas::height(display)};
}

UiRect::Rect UiRect::Rect::within(const Rect& other) const {
    const float left = std::clamp(x, other.x, other.x + other.w);
    const float bottom = std::clamp(y, other.y, other.y + other.h);
    const float right = std::clamp(x + w, left, other.x + other.w);
    const float top = std::clamp(y + h, bottom, other.y + other.h);
    return {left, bottom, right - left, top - bottom};
}

UiRect::Rect UiRect::canvasRect() const {
    return layOutIn(parentRect(gameObject(), area, engine()));
}

UiRect::Rect UiRect::layOutIn(const Rect& parent) const {
    if (const auto* placement = gameObject().getComponent<PanelPlacement>()) {
        if (const auto panel = placement->panelRect()) {
            return layOut(*panel, placement->anchorMin, placement->anchorMax, placement->pivot,
                          size, placement->offset);
        }
    }
    const Vec3 offset = gameObject().localPosition();
    return layOut(parent, anchorMin, anchorMax, pivot, size, {offset.x, offset.y});
}

} // namespace engine
