/*
 * Removes the wreck by the same test as other debris, with DisappearMargin passed in.
 */
#include "ground/GroundBossDebrisController.h"

#include "engine/Scene.h"

namespace game {

void GroundBossDebrisController::onUpdate() {
    if (playfield::isBelowView(gameObject(), DisappearMargin)) {
        scene().destroy(gameObject());
    }
}

} // namespace game
