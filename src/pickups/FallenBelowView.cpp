/*
 * Tells whether a pickup lies more than DisappearBorderY below the main camera, taking the
 * camera's height as 0 when there is none.
 */
#include "pickups/FallenBelowView.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "session/GameManager.h"

namespace game {

bool fallenBelowView(const engine::GameObject& pickup) {
    const engine::Camera* camera = engine::Camera::main(pickup.scene());
    const float cameraY = camera != nullptr ? camera->gameObject().position().y : 0;
    return pickup.position().y - cameraY < -GameManager::DisappearBorderY;
}

} // namespace game
