/*
 * Moves a projectile along a heading kept in radians but set and read in degrees, and destroys it
 * beyond limits that the caller of Fly passes in, so a subclass can fly with its own speed and
 * borders.
 */
#include "weapons/BulletController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/PortableMath.h"
#include "playfield/Borders.h"

#include <cmath>

namespace game {

float BulletController::Degree() const {
    return _radian * engine::RadToDeg;
}

void BulletController::SetDegree(float degree) {
    _radian = degree * engine::DegToRad;
}

void BulletController::onUpdate() {
    Fly(Speed, playfield::BorderX, playfield::BorderY);
}

bool BulletController::Fly(float speed, float borderX, float borderY) {
    // Scaled by the frame's time: at speed 7.125 a delta of 0.02 gives a step of 0.1425.
    const float step = speed * engine().clock().delta();
    engine::GameObject& self = gameObject();
    self.translate(
        {engine::portable::cos(_radian) * step, engine::portable::sin(_radian) * step, 0});
    const engine::Vec3 p = self.localPosition();
    if (p.x > borderX || p.x < -borderX || p.y > borderY || p.y < -borderY) {
        scene().destroy(self);
        return true;
    }
    return false;
}

} // namespace game
