/*
 * Reads the player's choice from the store and turns it into the factor that scales shake and
 * flash.
 */
#include "playfield/ShakeAndFlash.h"

#include "engine/Store.h"

namespace game {

ShakeAndFlash ShakeAndFlashSetting::read(const engine::Store& store) {
    // The bounds passed are the first and last choices, so a new choice beyond Full must move the
    // upper one.
    return static_cast<ShakeAndFlash>(store.getInt(Key, static_cast<int>(Default),
                                                   static_cast<int>(ShakeAndFlash::Off),
                                                   static_cast<int>(ShakeAndFlash::Full)));
}

float ShakeAndFlashSetting::share(ShakeAndFlash choice) {
    switch (choice) {
    case ShakeAndFlash::Off:
        return 0;
    case ShakeAndFlash::Reduced:
        return 0.5f;
    case ShakeAndFlash::Full:
        break;
    }
    return 1;
}

} // namespace game
