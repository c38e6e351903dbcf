#include "engine/ui/UiOrder.h"

#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PanelPlacement.h"

#include <algorithm>

namespace engine {

namespace {

void collectSubtree(GameObject& object, std::vector<GameObject*>& found) {
    found.push_back(&object);
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject& child = object.child(i);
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

std::vector<GameObject*> uiObjectsInDrawOrder(Scene& scene) {
    std::vector<Canvas*> canvases;
    for (const Ref<Canvas>& ref : scene.canvases()) {
        if (Canvas* canvas = ref.get();
            canvas != nullptr && canvas->gameObject().activeInHierarchy()) {
            canvases.push_back(canvas);
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<GameObject*> objects;
    for (Canvas* canvas : canvases) {
        collectSubtree(canvas->gameObject(), objects);
    }
    return objects;
}

} // namespace engine
