/*
 * Derives the render resolution from the screen's shape, keeps it following later size changes,
 * and fixes the frame rate and single touch.
 */
#include "screens/ApplicationResolution.h"

#include "engine/Engine.h"

namespace game {

ApplicationResolution::Resolution ApplicationResolution::resolutionFor(int screenWidth,
                                                                       int screenHeight) {
    const float width = static_cast<float>(screenWidth);
    const float height = static_cast<float>(screenHeight);
    const float aspect = width / height;
    // From 9:16 upwards the height becomes 2280, and narrower screens get a width of 1280:
    // 1080x1920 gives 1282x2280, the half pixel cut off, and 640x1280 gives 1280x2560.
    const float scale = aspect >= 0.5625f ? 2280.0f / height : 1280.0f / width;
    return {static_cast<int>(width * scale), static_cast<int>(height * scale)};
}

void ApplicationResolution::apply(engine::Engine& engine) {
    auto& display = engine.display();
    // The same rule again on every later change of the screen's size.
    display.followScreen(
        [](int width, int height) {
            const Resolution r = resolutionFor(width, height);
            return engine::Display::Resolution{r.width, r.height};
        },
        true);
    display.setVSyncCount(0);
    display.setTargetFrameRate(60);
    engine.input().setMultiTouch(false);
}

} // namespace game
