#pragma once

namespace engine {
class Store;
}

namespace game {

// How hard big blasts shake the picture and flash the screen: the player's choice, kept in the
// store under Key. Other feedback (the green flash of a hit, the explosions) stays as it is.
enum class ShakeAndFlash : int { Off = 0, Reduced = 1, Full = 2 };

struct ShakeAndFlashSetting {
    static constexpr const char* Key = "ShakeAndFlash";
    static constexpr ShakeAndFlash Default = ShakeAndFlash::Full;

    // The stored choice; a missing key, or a value that is not one of the three, gives Full.
    static ShakeAndFlash read(const engine::Store& store);
    // The share of a blast's shake and flash the choice lets through: 0, a half or all.
    static float share(ShakeAndFlash choice);
};

} // namespace game
