#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

class Scene;

// An orthographic camera looking down z at its object's position; it shows orthographicSize
// world units above and below its centre, and sideways as much as the canvas's portrait band
// holds. Screen points map across the whole screen at that scale, side panels included.
class Camera : public Behaviour {
  public:
    float orthographicSize = 7.125f;
    Rgba background{0, 0, 0, 1};
    // Canvas pixels (x right, y up) the picture of the world is drawn moved by, for a shake;
    // nothing in the world moves, and the pointer maps as if it were 0.
    Vec2 drawOffset;

    // The scene's main camera: the first camera made on an object tagged "MainCamera".
    static Camera* main(Scene& scene);

    void onCreated() override;
    void onDestroyed() override;

    // Screen pixels (origin bottom left) to viewport (0..1 over the screen), z unchanged.
    Vec3 screenToViewport(Vec3 screen) const;
    Vec3 viewportToWorld(Vec3 viewport) const;
    Vec3 worldToViewport(Vec3 world) const;
    Vec3 worldToScreen(Vec3 world) const;
    Vec3 screenToWorld(Vec3 screen) const;
    // Half the world width the whole screen spans at the camera's scale.
    float halfWidth() const;
    // Half the world height the whole screen spans: orthographicSize unless the screen is
    // taller than the reference, whose extra height shows no world.
    float halfScreenHeight() const;
};

} // namespace engine
