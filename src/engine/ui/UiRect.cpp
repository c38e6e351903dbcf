#include "engine/ui/UiRect.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

UiRect::Rect parentRect(const GameObject& object, const Display& display) {
    for (GameObject* p = object.parent(); p != nullptr; p = p->parent()) {
        if (auto* rect = p->getComponent<UiRect>()) {
            return rect->canvasRect();
        }
        if (p->getComponent<Canvas>() != nullptr) {
            break;
        }
    }
    return {0, 0, Canvas::width(display), Canvas::height(display)};
}

} // namespace

// The pivot's reference point runs between the anchors by the pivot's fraction, so a stretched
// rectangle with no offset fills exactly its anchored span whatever its pivot.
UiRect::Rect UiRect::canvasRect() const {
    const Rect parent = parentRect(gameObject(), engine().display());
    const float w = parent.w * (anchorMax.x - anchorMin.x) + size.x;
    const float h = parent.h * (anchorMax.y - anchorMin.y) + size.y;
    const Vec3 offset = gameObject().localPosition();
    const float refX = parent.x + parent.w * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x);
    const float refY = parent.y + parent.h * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y);
    const float pivotX = refX + offset.x;
    const float pivotY = refY + offset.y;
    return {pivotX - w * pivot.x, pivotY - h * pivot.y, w, h};
}

} // namespace engine
