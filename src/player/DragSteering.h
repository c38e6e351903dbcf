#pragma once

#include "engine/Math.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace game {

// Steering by dragging a finger anywhere on the screen: the steered object follows the
// finger's relative motion. Shared by the game's helicopter and the settings screen's copy.
struct DragSteering {
    static constexpr float MoveRangeX = 3.5f;
    static constexpr float MoveRangeY = 6;
    static constexpr float MoveSpeed = 10;
    // Screen height over width of the reference display: finger travel in y counts as much
    // as the same distance in x.
    static constexpr float VerticalFactor = 1.78125f;
    static constexpr float GridStep = 1.0f / 16.0f;
    // The sensitivity the settings slider offers; a stored value outside it was never written
    // by the game, and a huge one would throw the helicopter to infinity.
    static constexpr float MinSpeedAdjust = 0;
    static constexpr float MaxSpeedAdjust = 10;

    // The main camera's viewport point of the screen point (x, y * VerticalFactor, 0), x
    // measured against the portrait band's width on a wider screen.
    static engine::Vec3 GetViewportPoint(const engine::Camera& camera, float mousePositionX,
                                         float mousePositionY);
    // y to the nearest multiple of GridStep, halves to the even neighbour.
    static float SnapY(float y);
    // One frame of a drag with the finger at viewportPoint: a fresh drag (beforeViewportPoint
    // zero) starts where the finger is and does not move; otherwise the object moves by the
    // finger's motion times gain along its own axes, is held within the ranges (writing
    // z = 0) and its y is snapped. Returns true when this frame began a fresh drag.
    static bool Step(engine::GameObject& steered, engine::Vec3& beforeViewportPoint,
                     engine::Vec3 viewportPoint, float gain, float rangeX = MoveRangeX,
                     float rangeY = MoveRangeY);

    // Keys and gamepads steer as a finger would that crosses this much of the viewport a second
    // at a full push, so the sensitivity (the gain) speeds them up alike.
    static constexpr float KeyViewportPerSecond = 0.4f;
    // One frame of keyboard or gamepad steering (each axis -1 to 1, y up) over seconds: the
    // object moves along its own axes and is held within the ranges. y is not snapped, so
    // that a stick pushed a little still moves.
    static void Nudge(engine::GameObject& steered, engine::Vec2 steer, float gain, float seconds,
                      float rangeX = MoveRangeX, float rangeY = MoveRangeY);

  private:
    // Holds the object within the ranges, writing z = 0.
    static void Confine(engine::GameObject& steered, float rangeX, float rangeY);
};

} // namespace game
