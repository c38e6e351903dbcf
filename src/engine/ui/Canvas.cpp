#include "engine/ui/Canvas.h"

#include "engine/Display.h"
#include "engine/Scene.h"

#include <algorithm>

namespace engine {

namespace {
// Compared in whole numbers, so that the 1280 x 2280 reference is exactly 128 x 228.
bool heightFixed(const Display& display) {
    return static_cast<long long>(display.screenWidth()) * 228 >=
           static_cast<long long>(display.screenHeight()) * 128;
}
// The canvas's long side as the screen's shape asks for it, before any cap.
float shapedLongSide(const Display& display) {
    return heightFixed(display)
               ? Canvas::WorldHeight * static_cast<float>(display.screenWidth()) /
                     static_cast<float>(std::max(1, display.screenHeight()))
               : Canvas::MinimumWidth * static_cast<float>(display.screenHeight()) /
                     static_cast<float>(std::max(1, display.screenWidth()));
}

float cappedLongSide(const Display& display) {
    return std::min(shapedLongSide(display), static_cast<float>(display.largestCanvasSide()));
}

} // namespace

float Canvas::width(const Display& display) {
    return heightFixed(display) ? cappedLongSide(display) : MinimumWidth;
}

float Canvas::height(const Display& display) {
    return heightFixed(display) ? WorldHeight : cappedLongSide(display);
}

bool Canvas::capped(const Display& display) {
    return shapedLongSide(display) > static_cast<float>(display.largestCanvasSide());
}

CanvasAreas Canvas::areas(const Display& display) {
    return CanvasAreas::of(width(display), height(display));
}

// The scene keeps its canvases so that the UI need not search the whole tree each frame.
void Canvas::onCreated() {
    scene().canvases().emplace_back(this);
}

void Canvas::onDestroyed() {
    std::erase_if(scene().canvases(), [this](const Ref<Canvas>& c) { return c.get() == this; });
}

} // namespace engine
