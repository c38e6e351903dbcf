#include "engine/ui/UiRect.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PanelPlacement.h"

namespace engine {

namespace {

UiRect::Rect areaRect(UiRect::Area area, Engine& engine) {
    const Display& display = engine.display();
    const CanvasAreas areas = Canvas::areas(display);
    switch (area) {
    case UiRect::Area::Band:
        return areas.bandClearOf(engine.banner().shownAnchor());
    case UiRect::Area::LeftPanel:
        return areas.leftPanel;
    case UiRect::Area::RightPanel:
        return areas.rightPanel;
    case UiRect::Area::Canvas:
        break;
    }
    return {0, 0, Canvas::width(display), Canvas::height(display)};
}

UiRect::Rect parentRect(const GameObject& object, UiRect::Area area, Engine& engine) {
    for (GameObject* p = object.parent(); p != nullptr; p = p->parent()) {
        if (auto* rect = p->getComponent<UiRect>()) {
            return rect->canvasRect();
        }
        if (p->getComponent<Canvas>() != nullptr) {
            break;
        }
    }
    return areaRect(area, engine);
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

UiRect::Rect UiRect::canvasRect() const {
    if (const auto* placement = gameObject().getComponent<PanelPlacement>()) {
        if (const auto panel = placement->panelRect()) {
            return layOut(*panel, placement->anchorMin, placement->anchorMax, placement->pivot,
                          size, placement->offset);
        }
    }
    const Vec3 offset = gameObject().localPosition();
    return layOut(parentRect(gameObject(), area, engine()), anchorMin, anchorMax, pivot, size,
                  {offset.x, offset.y});
}

} // namespace engine
