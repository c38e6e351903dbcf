#pragma once

namespace game {

// What content may give any unit, air or ground, boss or not: the hits it takes (0: the first
// one destroys it) and the points it is worth. Far above any unit of the game, and low enough
// that a score summed over a whole game of them stays far inside an int.
struct UnitLimits {
    static constexpr int MaxLife = 100000;
    static constexpr int MaxScore = 10000000;
};

} // namespace game
