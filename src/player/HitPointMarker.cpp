/*
 * Deactivates its own object at creation when the stored HitMarker option is 0.
 */
#include "player/HitPointMarker.h"

#include "engine/Engine.h"
#include "game/PlayerOptions.h"

namespace game {

void HitPointMarker::onCreated() {
    if (ReadOption(engine().store(), PlayerOption::HitMarker) == 0) {
        gameObject().setActive(false);
    }
}

} // namespace game
