#include "engine/ui/Canvas.h"

#include "engine/Display.h"
#include "engine/Scene.h"

#include <algorithm>

namespace engine {

float Canvas::width(const Display& display) {
    return Height * static_cast<float>(display.screenWidth()) /
           static_cast<float>(std::max(1, display.screenHeight()));
}

// The scene keeps its canvases so that the UI need not search the whole tree each frame.
void Canvas::onCreated() {
    scene().canvases().emplace_back(this);
}

void Canvas::onDestroyed() {
    std::erase_if(scene().canvases(), [this](const Ref<Canvas>& c) { return c.get() == this; });
}

} // namespace engine
