#include "engine/Camera.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"

#include <vector>

namespace engine {

Camera* Camera::main(Scene& scene) {
    for (const Ref<Camera>& ref : scene.cameras()) {
        Camera* camera = ref.get();
        if (camera != nullptr && camera->gameObject().tag() == "MainCamera") {
            return camera;
        }
    }
    return nullptr;
}

void Camera::onCreated() {
    scene().cameras().emplace_back(this);
}

void Camera::onDestroyed() {
    std::erase_if(scene().cameras(), [this](const Ref<Camera>& c) { return c.get() == this; });
}

// The camera's view fills the canvas's world band: 228 pixels for 2 x orthographicSize. A
// screen narrower than the reference shows the same band and more canvas above and below it.
float Camera::halfWidth() const {
    return orthographicSize * Canvas::width(engine().display()) / Canvas::WorldHeight;
}

float Camera::halfScreenHeight() const {
    return orthographicSize * Canvas::height(engine().display()) / Canvas::WorldHeight;
}

Vec3 Camera::screenToViewport(Vec3 screen) const {
    const Display& display = engine().display();
    return {screen.x / static_cast<float>(display.screenWidth()),
            screen.y / static_cast<float>(display.screenHeight()), screen.z};
}

// Viewport z is the distance in front of the camera, as world z minus the camera's z.
Vec3 Camera::viewportToWorld(Vec3 viewport) const {
    const Vec3 centre = gameObject().position();
    return {centre.x + (viewport.x - 0.5f) * 2 * halfWidth(),
            centre.y + (viewport.y - 0.5f) * 2 * halfScreenHeight(), centre.z + viewport.z};
}

Vec3 Camera::worldToViewport(Vec3 world) const {
    const Vec3 centre = gameObject().position();
    return {(world.x - centre.x) / (2 * halfWidth()) + 0.5f,
            (world.y - centre.y) / (2 * halfScreenHeight()) + 0.5f, world.z - centre.z};
}

Vec3 Camera::worldToScreen(Vec3 world) const {
    const Display& display = engine().display();
    const Vec3 viewport = worldToViewport(world);
    return {viewport.x * static_cast<float>(display.screenWidth()),
            viewport.y * static_cast<float>(display.screenHeight()), viewport.z};
}

Vec3 Camera::screenToWorld(Vec3 screen) const {
    return viewportToWorld(screenToViewport(screen));
}

} // namespace engine
