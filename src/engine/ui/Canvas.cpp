#include "engine/ui/Canvas.h"

#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/ui/KeepInSafeArea.h"

#include <algorithm>
#include <cmath>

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

UiRect::Rect Canvas::safeArea(const Display& display) {
    const float w = width(display);
    const float h = height(display);
    const float perX = w / static_cast<float>(std::max(1, display.screenWidth()));
    const float perY = h / static_cast<float>(std::max(1, display.screenHeight()));
    const Display::Insets& in = display.safeInsets();
    const auto inset = [](int pixels, float per) {
        return static_cast<float>(std::max(0, pixels)) * per;
    };
    // Out to the canvas's last, partly shown, pixel column and row, as the side panels reach.
    const float fullW = std::ceil(w);
    const float fullH = std::ceil(h);
    const float left = std::min(fullW, inset(in.left, perX));
    const float bottom = std::min(fullH, inset(in.bottom, perY));
    return {left, bottom, std::max(0.0f, fullW - left - inset(in.right, perX)),
            std::max(0.0f, fullH - bottom - inset(in.top, perY))};
}

Vec2 Canvas::safeAreaShift() const {
    const Display& display = engine().display();
    const ShiftFor now{engine().clock().frame(), display.screenWidth(), display.screenHeight(),
                       display.largestCanvasSide(), display.safeInsets()};
    if (shiftFor_ != now) {
        shift_ = KeepInSafeArea::shiftOn(gameObject(), engine());
        shiftFor_ = now;
    }
    return shift_;
}

// The scene keeps its canvases so that the UI need not search the whole tree each frame.
void Canvas::onCreated() {
    scene().canvases().emplace_back(this);
}

void Canvas::onDestroyed() {
    std::erase_if(scene().canvases(), [this](const Ref<Canvas>& c) { return c.get() == this; });
}

} // namespace engine
