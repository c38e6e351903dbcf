/*
 * Moves and spins the object by frame time, then picks the velocity for the next frame from where
 * it ended up.
 */
#include "demo/DemoMover.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace demo {

namespace {
// Reverses the velocity's component when the position has left [-bound, bound].
float bounce(float position, float velocity, float bound) {
    // The sign test keeps an object that is still outside from flipping back: with bound 3, x =
    // 3.2 and velocity 1 give -1, and at 3.1 in the next frame -1 stays.
    if ((position > bound && velocity > 0) || (position < -bound && velocity < 0)) {
        return -velocity;
    }
    return velocity;
}
} // namespace

void DemoMover::onUpdate() {
    engine::GameObject& object = gameObject();
    const float dt = engine().clock().delta();
    object.translate({_velocity.x * dt, _velocity.y * dt, 0}, engine::Space::World);
    object.setLocalRotation(object.localRotation() + _spin * dt);
    const engine::Vec3 p = object.localPosition();
    _velocity = {bounce(p.x, _velocity.x, _bounds.x), bounce(p.y, _velocity.y, _bounds.y)};
}

void DemoMover::onContact(engine::GameObject& other) {
    engine().events().emit("demo_contact",
                           {{"name", gameObject().name()}, {"other", other.name()}});
}

} // namespace demo
