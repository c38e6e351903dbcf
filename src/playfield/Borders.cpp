/*
 * Measures heights against the main camera, so the appearance and departure tests keep working as
 * the camera climbs. Both tests go through heightAboveCamera and differ only in the limit they
 * compare with.
 */
#include "playfield/Borders.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "session/GameManager.h"

namespace game::playfield {

namespace {

// The session keeps its camera at hand; searching the scene is for scenes without one.
const engine::GameObject* mainCamera(engine::Scene& scene) {
    // An existing session decides alone: if its camera is null, the scene is not searched and the
    // camera height counts as 0.
    if (const GameManager* session = GameManager::Instance()) {
        return session->MainCamera();
    }
    const engine::Camera* camera = engine::Camera::main(scene);
    return camera != nullptr ? &camera->gameObject() : nullptr;
}

} // namespace

float heightAboveCamera(const engine::GameObject& object) {
    const engine::GameObject* camera = mainCamera(object.scene());
    const float cameraY = camera != nullptr ? camera->position().y : 0;
    return object.position().y - cameraY;
}

// The test is strict: with the camera at 100, an object at 108.125 is still waiting and one at 108
// has appeared.
bool hasAppeared(const engine::GameObject& object) {
    return heightAboveCamera(object) < AppearanceBorderY;
}

bool isBelowView(const engine::GameObject& object, float margin) {
    return heightAboveCamera(object) < -margin;
}

} // namespace game::playfield
