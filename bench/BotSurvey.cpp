// The bot's results, printed as the README's Markdown tables:
//
//   bot_survey [games|bosses|comeback]... [--seeds N]
//
// games: whole games at three skills on the three difficulties, seeds 1 to N (3), not
// invincible, continues taken: per area the helicopters lost on the way and at the boss, the
// fight's seconds, and how long the view stood empty of enemy units between the take-off and the
// boss. bosses: every boss's fight in its own area at power level 0, 3 and 5 held, invincible.
// comeback: every boss met at power 0 or 1 (started at camera height 250) on Normal at skill
// 0.6, not invincible. With no section named, all three; --skills picks other skills for games
// (the last one's losses on the way are listed).
#include "SurveyFlights.h"
#include "engine/EngineBehaviours.h"
#include "engine/content/ContentLoader.h"
#include "game/GameBehaviours.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Indexed by the difficulty number handed to the flights, so the order here must match it.
const char* const DifficultyNames[] = {"Easy", "Normal", "Hard"};
constexpr int Normal = 1;
// A middling player, the one the boss fights are tuned for.
constexpr float MiddlingSkill = 0.6f;
// In the order of the power columns in the heading that printBosses writes; change the two
// together.
constexpr int PowerLevels[] = {0, 3, 5};

// What the sections share: main fills the registry and content and applies the flags before a
// section runs. The skills list serves the whole games only; both kinds of boss fight fly at
// MiddlingSkill.
struct Survey {
    engine::Registry registry;
    engine::Content content;
    int seeds = 3;
    std::vector<float> skills = {0.3f, 0.6f, 1.0f};
};

std::string rounded(double seconds) {
    return std::to_string(static_cast<int>(seconds + 0.5));
}

// Flies one game per skill, difficulty and seed and prints a row for each pair of skill and
// difficulty as soon as its seeds are done. Whatever belongs below the table is gathered in lists
// meanwhile, because a line printed between two rows would break the Markdown table.
void printGames(const Survey& survey) {
    using survey::Areas;
    std::printf("Whole games, seeds 1 to %d: per area, helicopters lost on the way + at the boss "
                "(all seeds), the boss fight's mean seconds, the longest seconds without an enemy "
                "unit in view between the take-off and the boss (worst seed).\n\n",
                survey.seeds);
    std::printf("| skill | difficulty |");
    for (int a = 1; a <= Areas; ++a) {
        std::printf(" area %d |", a);
    }
    std::printf(" lost |\n|---|---|");
    // Counts from 0 for one cell more than there are areas: the extra one is for the closing lost
    // column.
    for (int a = 0; a <= Areas; ++a) {
        std::printf("---|");
    }
    std::printf("\n");
    // Kept across every skill, difficulty and seed, unlike the sums below, which start afresh for
    // each row.
    std::vector<double> longestWait(Areas, 0);
    std::vector<std::string> summaries;
    std::vector<std::string> bestLosses;
    std::vector<std::string> emptyStretches;
    for (const float skill : survey.skills) {
        char skillText[16];
        std::snprintf(skillText, sizeof skillText, "skill %.1f, ", static_cast<double>(skill));
        // Totals for one skill. firstArea and lastArea are declared outside the difficulty loop,
        // so they add up over all three difficulties, while lostBy keeps one figure for each.
        int lostBy[3] = {};
        int firstArea = 0;
        int lastArea = 0;
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            // An AreaFlight serves as the running total of its area over the seeds; only the
            // fields printed in the row are filled in.
            std::vector<survey::AreaFlight> sum(Areas);
            std::vector<int> beaten(Areas, 0);
            int unfinished = 0;
            for (int seed = 1; seed <= survey.seeds; ++seed) {
                const survey::GameFlight game =
                    survey::flyWholeGame(survey.content, survey.registry, skill, difficulty,
                                         static_cast<std::uint64_t>(seed));
                // An unfinished game still adds its losses to the row; the count is printed beside
                // the total so that the reader can tell.
                unfinished += game.finished ? 0 : 1;
                for (std::size_t a = 0; a < Areas; ++a) {
                    const survey::AreaFlight& area = game.areas[a];
                    sum[a].lostBeforeBoss += area.lostBeforeBoss;
                    sum[a].lostAtBoss += area.lostAtBoss;
                    sum[a].fightSeconds += area.fightSeconds;
                    beaten[a] += area.bossBeaten ? 1 : 0;
                    // The worst seed counts here, not the sum: stretches of 4, 9 and 6 seconds
                    // leave 9.
                    sum[a].longestEmptyView =
                        std::max(sum[a].longestEmptyView, area.longestEmptyView);
                    longestWait[a] = std::max(longestWait[a], area.longestWaitForUnit);
                    const std::string where = std::string(DifficultyNames[difficulty]) + ", seed " +
                                              std::to_string(seed) + ", area " +
                                              std::to_string(a + 1) + ", ";
                    for (const std::string& stretch : area.emptyStretches) {
                        emptyStretches.push_back(skillText + where + stretch);
                    }
                    for (const std::string& loss : area.lossesOnTheWay) {
                        // Comparing floats exactly works because skill is a copy of an element of
                        // this same list. It keeps the listing to the last skill given.
                        if (skill == survey.skills.back()) {
                            bestLosses.push_back(where + loss);
                        }
                    }
                }
            }
            int lost = 0;
            std::printf("| %.1f | %s |", static_cast<double>(skill), DifficultyNames[difficulty]);
            for (std::size_t a = 0; a < Areas; ++a) {
                const survey::AreaFlight& area = sum[a];
                const int areaLost = area.lostBeforeBoss + area.lostAtBoss;
                lost += areaLost;
                firstArea += a == 0 ? areaLost : 0;
                lastArea += a == Areas - 1 ? areaLost : 0;
                // With no boss beaten there is no mean to give, and the dash also avoids a
                // division by zero.
                const std::string fight =
                    beaten[a] > 0 ? rounded(area.fightSeconds / beaten[a]) : "-";
                std::printf(" %d+%d / %s / %s |", area.lostBeforeBoss, area.lostAtBoss,
                            fight.c_str(), rounded(area.longestEmptyView).c_str());
            }
            lostBy[difficulty] = lost;
            // The string built for the unfinished note is a temporary that lives until the whole
            // printf call ends, so its c_str stays valid while it is printed.
            std::printf(
                " %d%s |\n", lost,
                unfinished > 0 ? (" (" + std::to_string(unfinished) + " unfinished)").c_str() : "");
        }
        // The dash stays when nothing was lost on Easy, since there is nothing to divide by. With
        // 4 lost on Easy and 10 on Hard the text is "2.50".
        char ratio[16] = "-";
        if (lostBy[0] > 0) {
            std::snprintf(ratio, sizeof ratio, "%.2f", static_cast<double>(lostBy[2]) / lostBy[0]);
        }
        char line[200];
        std::snprintf(line, sizeof line,
                      "skill %.1f: lost on Easy %d, Normal %d, Hard %d (Hard / Easy %s); "
                      "area 1 %d, area 8 %d",
                      static_cast<double>(skill), lostBy[0], lostBy[1], lostBy[2], ratio, firstArea,
                      lastArea);
        summaries.emplace_back(line);
    }
    std::printf("\nThe longest wait for a new unit between the take-off and the boss, seconds, "
                "area 1 to 8 (every game):");
    for (const double wait : longestWait) {
        std::printf(" %s", rounded(wait).c_str());
    }
    std::printf("\n\n");
    for (const std::string& summary : summaries) {
        std::printf("- %s\n", summary.c_str());
    }
    std::printf("\nHelicopters lost outside boss fights at skill %.1f: %zu\n",
                static_cast<double>(survey.skills.back()), bestLosses.size());
    for (const std::string& loss : bestLosses) {
        std::printf("- %s\n", loss.c_str());
    }
    std::printf("\nStretches of %.0f s or more without an enemy unit in view before the boss: "
                "%zu\n",
                survey::EmptyViewNoted, emptyStretches.size());
    for (const std::string& stretch : emptyStretches) {
        std::printf("- %s\n", stretch.c_str());
    }
    std::printf("\n");
}

// Flies each area's boss once per seed at every held power level and prints one row per area. The
// difficulty is not set, so it stays at the default of FightOptions.
void printBosses(const Survey& survey) {
    std::printf("Boss fights in their own areas, started at camera height 250, invincible, skill "
                "%.1f, the power level held: mean seconds from the boss's arrival to its report "
                "over seeds 1 to %d.\n\n",
                static_cast<double>(MiddlingSkill), survey.seeds);
    std::printf("| area | boss | power 0 | power 3 | power 5 |\n|---|---|---|---|---|\n");
    for (int area = 1; area <= survey::Areas; ++area) {
        std::string boss;
        std::string cells;
        for (const int power : PowerLevels) {
            double seconds = 0;
            int beaten = 0;
            for (int seed = 1; seed <= survey.seeds; ++seed) {
                survey::FightOptions options;
                options.area = area;
                options.skill = MiddlingSkill;
                options.seed = static_cast<std::uint64_t>(seed);
                options.invincible = true;
                options.heldPowerLevel = power;
                const survey::FightFlight fight =
                    survey::flyBossFight(survey.content, survey.registry, options);
                // Overwritten by each fight: the name in the row comes from the last one flown.
                boss = fight.boss;
                // A fight that was not won adds neither time nor a win, so its seconds cannot slip
                // into the mean.
                seconds += fight.beaten ? fight.fightSeconds : 0;
                beaten += fight.beaten ? 1 : 0;
            }
            // A mean is given only when every seed beat the boss: 40, 50 and 61 seconds give "50",
            // but two wins out of three print "not beaten", as a mean over the wins alone would
            // flatter the level.
            cells +=
                " " + (beaten == survey.seeds ? rounded(seconds / beaten) : "not beaten") + " |";
        }
        std::printf("| %d | %s |%s\n", area, boss.c_str(), cells.c_str());
    }
    std::printf("\n");
}

// Shows each seed's outcome instead of a mean: every cell is a list in seed order, so the same
// position across a row is the same fight. The losses are gathered on the side and printed once
// the table is complete.
void printComeback(const Survey& survey) {
    std::printf("Every boss met at a low power level: started at camera height 250 at power 0, "
                "Normal, skill %.1f, not invincible; per seed 1 to %d.\n\n",
                static_cast<double>(MiddlingSkill), survey.seeds);
    std::printf("| area | boss | power at the boss | fight seconds | lost at the boss | game overs "
                "|\n|---|---|---|---|---|---|\n");
    std::vector<std::string> losses;
    for (int area = 1; area <= survey::Areas; ++area) {
        std::string boss;
        std::string power;
        std::string seconds;
        std::string lost;
        std::string gameOvers;
        for (int seed = 1; seed <= survey.seeds; ++seed) {
            survey::FightOptions options;
            options.area = area;
            options.skill = MiddlingSkill;
            options.difficulty = Normal;
            options.seed = static_cast<std::uint64_t>(seed);
            const survey::FightFlight fight =
                survey::flyBossFight(survey.content, survey.registry, options);
            // Empty for the first seed, so three seeds read like "0, 1, 0" with no comma in front.
            const std::string comma = seed > 1 ? ", " : "";
            boss = fight.boss;
            power += comma + std::to_string(fight.powerAtBoss);
            seconds += comma + (fight.beaten ? rounded(fight.fightSeconds) : "not beaten");
            lost += comma + std::to_string(fight.lost);
            gameOvers += comma + std::to_string(fight.gameOvers);
            for (const std::string& loss : fight.losses) {
                losses.push_back(fight.boss + ", seed " + std::to_string(seed) + ", " + loss);
            }
        }
        std::printf("| %d | %s | %s | %s | %s | %s |\n", area, boss.c_str(), power.c_str(),
                    seconds.c_str(), lost.c_str(), gameOvers.c_str());
    }
    std::printf("\nWhat was nearest the helicopter as it was lost:\n");
    for (const std::string& loss : losses) {
        std::printf("- %s\n", loss.c_str());
    }
    std::printf("\n");
}

} // namespace

// Reads the arguments, loads the content once for all sections and runs those chosen. Exits with 2
// for an argument it does not know and 1 for a content fault.
int main(int argc, char** argv) {
    const std::set<std::string> known = {"games", "bosses", "comeback"};
    // A set, so a section named twice is printed once; the order of printing is fixed by the
    // checks at the end, not by the command line.
    std::set<std::string> sections;
    Survey survey;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A flag given last, without its value, fails this test and ends up as an unknown
        // argument.
        if (arg == "--seeds" && i + 1 < argc) {
            // Text that is not a number reads as 0 and is raised to 1, so every section flies at
            // least one seed.
            survey.seeds = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--skills" && i + 1 < argc) {
            // The given list replaces the default skills instead of adding to them.
            survey.skills.clear();
            std::istringstream list(argv[++i]);
            for (std::string skill; std::getline(list, skill, ',');) {
                // Values are held between 0 and 1, and an entry that is not a number reads as 0:
                // "0.3,x,1.5" becomes 0.3, 0 and 1.
                survey.skills.push_back(
                    std::clamp(std::strtof(skill.c_str(), nullptr), 0.0f, 1.0f));
            }
        } else if (known.count(arg) > 0) {
            sections.insert(arg);
        } else {
            std::fprintf(stderr,
                         "bot_survey: unknown argument '%s' (games, bosses, comeback, "
                         "--seeds N, --skills S,S,...)\n",
                         arg.c_str());
            return 2;
        }
    }
    if (sections.empty()) {
        sections = known;
    }
    // Both sets of behaviours go into the registry before the content is loaded, because
    // loadContent is handed that registry.
    engine::registerEngineBehaviours(survey.registry);
    game::registerGameBehaviours(survey.registry);
    const auto faults =
        engine::loadContent(SKYROTOR_SOURCE_DIR "/content", survey.registry, survey.content);
    if (!faults.empty()) {
        std::fprintf(stderr, "%s\n", faults.front().c_str());
        return 1;
    }
    if (sections.count("games") > 0) {
        printGames(survey);
    }
    if (sections.count("bosses") > 0) {
        printBosses(survey);
    }
    if (sections.count("comeback") > 0) {
        printComeback(survey);
    }
    return 0;
}
