#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The game's sound effects; the value indexes the sound manager's effect clips.
enum class SoundEffect : std::int32_t {
    Click = 0,
    Bonus = 1,
    Item = 2,
    Shot = 3,
    BossExplosion = 4,
    Explosion = 5,
    GroundExplosion = 6,
    Missile = 7,
    Start = 8,
};

inline constexpr int SoundEffectCount = 9;

// The member's name, as events report it.
std::string_view soundEffectName(SoundEffect effect);

} // namespace game
