/*
 * Keeps the interface objects in draw order, with a second list of those the pointer may meet, and
 * rebuilds both together only when needed. changedAt and behaviourChanged mark the lists stale,
 * while objects itself compares the canvas size and the state of the canvases on each call and
 * then builds if anything differs. controls goes through objects first for that reason. Both
 * return references to the members, whose contents the next rebuild replaces.
 */
#include "engine/ui/UiOrder.h"

#include "engine/BehaviourKind.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelPlacement.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"

#include <algorithm>

namespace engine {

namespace {

// An object goes in before its children, so they are drawn over it. The root is not tested, as
// build passes active canvases only.
void collectSubtree(GameObject& object, std::vector<GameObject*>& found) {
    found.push_back(&object);
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject& child = object.child(i);
        // The object's own flag is enough, since the walk never goes below an inactive parent. A
        // nested canvas has its own place in the scene's list and would otherwise appear twice.
        if (!child.activeSelf() || child.getComponent<Canvas>() != nullptr) {
            continue;
        }
        if (const auto* placement = child.getComponent<PanelPlacement>();
            placement == nullptr || placement->shown()) {
            collectSubtree(child, found);
        }
    }
}

} // namespace

void UiOrder::changedAt(const GameObject& object) {
    if (stale_) {
        return;
    }
    // An object with no canvas at or above it is in neither list, so its change is ignored.
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (o->getComponent<Canvas>() != nullptr) {
            stale_ = true;
            return;
        }
    }
}

void UiOrder::behaviourChanged(const Behaviour& b) {
    if (stale_) {
        return;
    }
    const std::uint32_t kind = b.kind();
    // These are the kinds build reads for controls_. Canvases are compared in canvasesChanged, and
    // a PanelPlacement invalidates the order itself.
    if (BehaviourKind::is<UiRect>(b, kind) || BehaviourKind::is<Button>(b, kind) ||
        BehaviourKind::is<Slider>(b, kind) || BehaviourKind::is<Image>(b, kind)) {
        stale_ = true;
    }
}

bool UiOrder::canvasesChanged(Scene& scene) {
    seen_.clear();
    for (const Ref<Canvas>& ref : scene.canvases()) {
        if (Canvas* canvas = ref.get()) {
            // The place is the number of live canvases before this one, and it settles the order
            // between equal sortOrders.
            seen_.push_back({canvas, canvas->gameObject().activeInHierarchy(), canvas->sortOrder,
                             seen_.size()});
        }
    }
    if (seen_ == canvases_) {
        return false;
    }
    // Swapping keeps the new state in canvases_ and leaves the old buffer in seen_ for reuse.
    std::swap(seen_, canvases_);
    return true;
}

const std::vector<GameObject*>& UiOrder::objects(Scene& scene) {
    const Display& display = scene.engine().display();
    const float width = Canvas::width(display);
    const float height = Canvas::height(display);
    // Panel placements show or hide with the canvas's size.
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        stale_ = true;
    }
    // canvasesChanged has to stand first: it refreshes canvases_, which build reads, and must run
    // even when the lists are already stale.
    if (canvasesChanged(scene) || stale_) {
        build();
    }
    return objects_;
}

const std::vector<UiOrder::Control>& UiOrder::controls(Scene& scene) {
    objects(scene);
    return controls_;
}

// Sorted by order, then by place in the scene's list, as a stable sort would (without the
// buffer a stable sort allocates).
void UiOrder::build() {
    // seen_ is free to use as working space here, since the last comparison left its result in
    // canvases_.
    seen_.clear();
    for (const CanvasState& state : canvases_) {
        if (state.active) {
            seen_.push_back(state);
        }
    }
    // Orders of 1, 0 and 0 at places 0, 1 and 2 come out as places 1, 2, 0, so the first is drawn
    // on top.
    std::sort(seen_.begin(), seen_.end(), [](const CanvasState& a, const CanvasState& b) {
        return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder : a.place < b.place;
    });
    objects_.clear();
    for (const CanvasState& state : seen_) {
        collectSubtree(state.canvas->gameObject(), objects_);
    }
    controls_.clear();
    for (GameObject* object : objects_) {
        const auto* rect = object->getComponent<UiRect>();
        if (rect == nullptr) {
            continue;
        }
        // A button or slider with an Image on the same object is listed without it, so the image's
        // blocksPointer has no say there.
        if (object->getComponent<Button>() != nullptr ||
            object->getComponent<Slider>() != nullptr) {
            controls_.push_back({object, rect, nullptr});
        } else if (const auto* image = object->getComponent<Image>()) {
            // Images are listed whether or not they block; the hit test asks that.
            controls_.push_back({object, rect, image});
        }
    }
    stale_ = false;
}

const std::vector<GameObject*>& uiObjectsInDrawOrder(Scene& scene) {
    return scene.uiOrder().objects(scene);
}

} // namespace engine
