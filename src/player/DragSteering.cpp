#include "player/DragSteering.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace game {

engine::Vec3 DragSteering::GetViewportPoint(const engine::Camera& camera, float mousePositionX,
                                            float mousePositionY) {
    engine::Vec3 point =
        camera.screenToViewport({mousePositionX, mousePositionY * VerticalFactor, 0});
    // On a screen wider than the portrait band, sideways travel counts against the band, as it
    // does on a phone, so a drag across the playfield moves the helicopter as far there.
    const engine::Display& display = camera.engine().display();
    const float bandShare = engine::Canvas::areas(display).band.w / engine::Canvas::width(display);
    if (bandShare < 1) {
        point.x /= bandShare;
    }
    return point;
}

float DragSteering::SnapY(float y) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return std::nearbyint(y / GridStep) * GridStep;
}

bool DragSteering::Step(engine::GameObject& steered, engine::Vec3& beforeViewportPoint,
                        engine::Vec3 viewportPoint, float gain, float rangeX, float rangeY) {
    const bool fresh = beforeViewportPoint == engine::Vec3{};
    if (fresh) {
        beforeViewportPoint = viewportPoint;
    }
    const engine::Vec3 motion = (viewportPoint - beforeViewportPoint) * gain;
    // A pointer far enough out overflows on the way to the viewport; moving by infinity would
    // leave the helicopter at NaN for good.
    if (std::isfinite(motion.x) && std::isfinite(motion.y) && std::isfinite(motion.z)) {
        steered.translate(motion, engine::Space::Self);
    }
    beforeViewportPoint = viewportPoint;
    Confine(steered, rangeX, rangeY);
    const engine::Vec3 p = steered.localPosition();
    steered.setLocalPosition({p.x, SnapY(p.y), 0});
    return fresh;
}

void DragSteering::Nudge(engine::GameObject& steered, engine::Vec2 steer, float gain, float seconds,
                         float rangeX, float rangeY) {
    const float distance = gain * KeyViewportPerSecond * seconds;
    steered.translate({steer.x * distance, steer.y * distance, 0}, engine::Space::Self);
    Confine(steered, rangeX, rangeY);
}

void DragSteering::Confine(engine::GameObject& steered, float rangeX, float rangeY) {
    engine::Vec3 p = steered.localPosition();
    if (p.x < -rangeX) {
        steered.setLocalPosition({-rangeX, p.y, 0});
    } else if (p.x > rangeX) {
        steered.setLocalPosition({rangeX, p.y, 0});
    }
    p = steered.localPosition();
    if (p.y < -rangeY) {
        steered.setLocalPosition({p.x, -rangeY, 0});
    } else if (p.y > rangeY) {
        steered.setLocalPosition({p.x, rangeY, 0});
    }
}

} // namespace game
