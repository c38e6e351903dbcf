/*
 * Looks up an effect's name in a table that follows the enum's order.
 */
#include "sound/SoundEffect.h"

#include <array>

namespace game {

std::string_view soundEffectName(SoundEffect effect) {
    static constexpr std::array<std::string_view, SoundEffectCount> names{
        "Click",     "Bonus",           "Item",    "Shot", "BossExplosion",
        "Explosion", "GroundExplosion", "Missile", "Start"};
    // A negative value becomes a huge index here, so it too gives "Unknown".
    const auto index = static_cast<std::size_t>(effect);
    return index < names.size() ? names[index] : std::string_view("Unknown");
}

} // namespace game
