/*
 * Removes a piece of debris once isBelowView reports it below the view.
 */
#include "ground/DebrisController.h"

#include "engine/Scene.h"
#include "playfield/Borders.h"

namespace game {

void DebrisController::onUpdate() {
    if (playfield::isBelowView(gameObject())) {
        scene().destroy(gameObject());
    }
}

} // namespace game
