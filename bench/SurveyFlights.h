#pragma once

#include "engine/Content.h"
#include "engine/Registry.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The bot's flights that the survey is made of: whole games, and single boss fights started
// part way up an area.
namespace survey {

constexpr int Areas = 8;

struct AreaFlight {
    int lostBeforeBoss = 0;
    int lostAtBoss = 0;
    // From the boss's arrival above the view to its report after the explosions.
    double fightSeconds = 0;
    // Between the take-off and the boss: the longest time with no enemy unit in view, and the
    // longest wait for a new one to appear.
    double longestEmptyView = 0;
    double longestWaitForUnit = 0;
    bool bossBeaten = false;
    // Each helicopter lost outside the boss fight: the camera's height and what was nearest
    // the helicopter just before, for finding the placement to blame.
    std::vector<std::string> lossesOnTheWay;
    // Each stretch of EmptyViewNoted seconds or more with no enemy unit in view before the boss:
    // the camera's heights at its start and end, for finding where the map runs thin.
    std::vector<std::string> emptyStretches;
};

constexpr double EmptyViewNoted = 10;

struct GameFlight {
    std::array<AreaFlight, Areas> areas{};
    int continues = 0;
    bool finished = false;
};

// One game from the first take-off to the ending, not invincible, continues taken.
GameFlight flyWholeGame(const engine::Content& content, const engine::Registry& registry,
                        float skill, int difficulty, std::uint64_t seed);

struct FightOptions {
    int area = 1;
    float skill = 0.6f;
    int difficulty = 1;
    std::uint64_t seed = 1;
    // The camera's height at the start, in flight at power level 0.
    float startY = 250;
    bool invincible = false;
    // Holds the power level through the fight when 0..5.
    int heldPowerLevel = -1;
};

struct FightFlight {
    double fightSeconds = 0;
    int lost = 0;
    int gameOvers = 0;
    int powerAtBoss = 0;
    std::string boss;
    bool beaten = false;
    // What was nearest the helicopter just before each loss at the boss, with the fight's
    // seconds.
    std::vector<std::string> losses;
};

// The area's stage from startY to the boss's report, or ten minutes of game time.
FightFlight flyBossFight(const engine::Content& content, const engine::Registry& registry,
                         const FightOptions& options);

} // namespace survey
