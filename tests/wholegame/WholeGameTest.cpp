#include "app/WholeGame.h"

#include "ExpectedGame.h"
#include "engine/Engine.h"
#include "engine/EngineBehaviours.h"
#include "engine/GameObject.h"
#include "engine/content/ContentLoader.h"
#include "engine/headless/ResidentMemory.h"
#include "game/GameBehaviours.h"
#include "session/GameManager.h"
#include "waves/GroundEnemyManager.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using Difficulty = game::GameManager::GameDifficulty;

// Long after a stage change, nothing of the stage before may be left.
constexpr std::uint64_t LeftoverFrames = 15 * 60;

// What one game showed, gathered from its events and a look at the scene after stage changes.
struct Story {
    std::vector<std::string> scenes;
    std::vector<int> stages;
    std::vector<std::string> bossesSpawned;
    std::vector<std::string> bossesDestroyed;
    // By area: the bosses that came, in order.
    std::map<int, std::vector<std::string>> bossesByArea;
    // Whether each boss was destroyed before the next one came.
    bool bossesOneAtATime = true;
    std::set<std::string> airTypes;
    // Each vehicle drawn, with the medals taken by then.
    std::vector<std::pair<std::string, int>> vehicles;
    int boats = 0;
    std::set<std::string> targets;
    int tallies = 0;
    // By area: scroll stops and resumes, counted between two stage changes.
    std::map<int, int> scrollStops;
    std::map<int, int> scrollResumes;
    std::vector<std::string> leftovers;
};

struct GameCase {
    Difficulty difficulty;
    // Played a second time, to see the same events again.
    bool twice;
};

void PrintTo(const GameCase& c, std::ostream* os) {
    *os << game::GameManager::DifficultyName(c.difficulty);
}

class WholeGameTest : public testing::TestWithParam<GameCase> {
  protected:
    static void SetUpTestSuite() {
        engine::registerEngineBehaviours(registry_);
        game::registerGameBehaviours(registry_);
        const auto faults = engine::loadContent(SKYROTOR_CONTENT_DIR, registry_, content_);
        ASSERT_TRUE(faults.empty()) << faults.front();
    }

    // Plays the game and tells what happened.
    static app::WholeGameResult play(Difficulty difficulty, Story& story) {
        int area = 0;
        int medals = 0;
        std::vector<engine::Ref<engine::GameObject>> watched;
        std::uint64_t checkAt = 0;
        std::set<const engine::GameObject*> baseline;
        const auto onEvent = [&](const nlohmann::json& e, engine::Engine& engine) {
            const std::string name = e["event"];
            if (name == "scene") {
                story.scenes.push_back(e["name"]);
            } else if (name == "stage") {
                area = e["stage"];
                story.stages.push_back(area);
                watchLeftovers(engine, baseline, watched);
                checkAt = engine.clock().frame() + LeftoverFrames;
            } else if (name == "boss") {
                const std::string type = e["type"];
                if (e["action"] == "spawn") {
                    story.bossesOneAtATime =
                        story.bossesOneAtATime &&
                        story.bossesSpawned.size() == story.bossesDestroyed.size();
                    story.bossesSpawned.push_back(type);
                    story.bossesByArea[area].push_back(type);
                } else if (e["action"] == "destroyed") {
                    story.bossesDestroyed.push_back(type);
                }
            } else if (name == "spawn") {
                const std::string kind = e["kind"];
                const std::string type = e["type"];
                if (kind == "enemy") {
                    story.airTypes.insert(type);
                } else if (kind == "vehicle") {
                    story.vehicles.emplace_back(type, medals);
                } else if (kind == "boat") {
                    ++story.boats;
                } else if (kind == "turret" || kind == "object") {
                    story.targets.insert(type);
                }
            } else if (name == "bonus" && e["action"] == "take") {
                ++medals;
            } else if (name == "tally") {
                ++story.tallies;
            } else if (name == "scroll") {
                ++(e["speed"] == 0 ? story.scrollStops : story.scrollResumes)[area];
            }
        };
        const auto afterFrame = [&](engine::Engine& engine) {
            if (baseline.empty() && engine.scene()->name() == "GameScene") {
                // What the game scene holds of its own once it runs.
                for (std::size_t i = 0; i < engine.scene()->root().childCount(); ++i) {
                    baseline.insert(&engine.scene()->root().child(i));
                }
            }
            if (checkAt != 0 && engine.clock().frame() >= checkAt) {
                checkAt = 0;
                for (const auto& object : watched) {
                    if (object) {
                        story.leftovers.push_back(object->name() + " in area " +
                                                  std::to_string(area));
                    }
                }
                watched.clear();
            }
        };
        app::WholeGameOptions options;
        options.watched = {"scene", "stage", "boss", "spawn", "bonus", "tally", "scroll"};
        options.difficulty = static_cast<int>(difficulty);
        return app::playWholeGame(content_, registry_, options, onEvent, afterFrame);
    }

    // Everything of the stage just left: what flies under the sky area and what lies at the
    // scene's top level, but the session's own objects and the new stage.
    static void watchLeftovers(engine::Engine& engine,
                               const std::set<const engine::GameObject*>& baseline,
                               std::vector<engine::Ref<engine::GameObject>>& watched) {
        const game::GameManager* session = game::GameManager::Instance();
        if (session == nullptr || session->Stage() < 2) {
            return;
        }
        watched.clear();
        engine::GameObject& root = engine.scene()->root();
        for (std::size_t i = 0; i < root.childCount(); ++i) {
            engine::GameObject& object = root.child(i);
            if (!baseline.contains(&object) && &object != session->CurrentStage()) {
                watched.emplace_back(&object);
            }
        }
        engine::GameObject& sky = *session->SkyArea();
        for (std::size_t i = 0; i < sky.childCount(); ++i) {
            watched.emplace_back(&sky.child(i));
        }
    }

    static inline engine::Registry registry_;
    static inline engine::Content content_;
};

// Whether a vehicle's template may be drawn with this many medals on this difficulty: it stands
// in some ground wave's list within the entries the draw reaches.
bool drawable(const ExpectedGame& expected, const std::string& type, Difficulty difficulty,
              int medals) {
    using game::GroundEnemyManager;
    for (const auto& list : expected.vehicleLists) {
        const auto count = static_cast<int>(list.size());
        const auto range = GroundEnemyManager::DrawRangeFor(
            GroundEnemyManager::DrawLevel(difficulty, medals), count);
        for (int i = range.low; i <= range.high && i < count; ++i) {
            if (list[static_cast<std::size_t>(i)] == type) {
                return true;
            }
        }
    }
    return false;
}

TEST_P(WholeGameTest, TheBotFliesEveryAreaToTheEndingAndBackToTheTitle) {
    const GameCase& c = GetParam();
    const ExpectedGame expected = expectedGame(SKYROTOR_CONTENT_DIR);
    const int areas = expected.areas();
    Story story;
    const app::WholeGameResult result = play(c.difficulty, story);

    ASSERT_TRUE(result.backOnTitle)
        << "still in " << story.scenes.back() << " after " << result.frames << " frames";
    EXPECT_EQ(story.scenes, (std::vector<std::string>{"GameScene", "EndingScene", "TitleScene"}));
    ASSERT_GE(story.stages.size(), static_cast<std::size_t>(areas));
    for (int area = 1; area <= areas; ++area) {
        EXPECT_EQ(story.stages[static_cast<std::size_t>(area - 1)], area);
    }
    EXPECT_EQ(story.tallies, areas) << "the ending comes after the last area's tally";

    // Every boss the maps place, once, in its own area and in map order, one at a time.
    const std::vector<std::string> bosses = expected.bossesInOrder();
    EXPECT_EQ(story.bossesSpawned, bosses);
    EXPECT_EQ(story.bossesDestroyed, bosses);
    EXPECT_TRUE(story.bossesOneAtATime);
    // Each area: the take-off starts the scroll and the landing stops it; each boss stops it
    // once and its end resumes it once.
    for (int area = 1; area <= areas; ++area) {
        const auto& placed = expected.bossesByArea[static_cast<std::size_t>(area - 1)];
        EXPECT_EQ(story.bossesByArea[area], placed) << "area " << area;
        const int fights = static_cast<int>(placed.size());
        EXPECT_EQ(story.scrollStops[area], fights + 1) << "area " << area;
        EXPECT_EQ(story.scrollResumes[area], fights + 1) << "area " << area;
    }

    // Every air type the air waves name, every turret and object the maps place, and boats
    // where the maps put them.
    EXPECT_EQ(story.airTypes, expected.airTypes);
    EXPECT_EQ(story.targets, expected.targets);
    EXPECT_EQ(story.boats > 0, expected.boats);
    // Vehicles only from the entries the difficulty and the medals of the moment reach; on
    // Hard, where the medals do not matter, all of them.
    std::set<std::string> drawn;
    for (const auto& [type, medals] : story.vehicles) {
        EXPECT_TRUE(drawable(expected, type, c.difficulty, medals))
            << type << " with " << medals << " medals";
        drawn.insert(type);
    }
    if (c.difficulty == Difficulty::Hard) {
        std::set<std::string> reach;
        for (const auto& list : expected.vehicleLists) {
            for (const std::string& type : list) {
                if (drawable(expected, type, c.difficulty, 0)) {
                    reach.insert(type);
                }
            }
        }
        EXPECT_EQ(drawn, reach);
    }
    EXPECT_TRUE(story.leftovers.empty())
        << story.leftovers.size() << " left over, first " << story.leftovers.front();

    if (c.twice) {
        Story again;
        const app::WholeGameResult second = play(c.difficulty, again);
        EXPECT_EQ(second.eventDigest, result.eventDigest);
        EXPECT_EQ(second.eventCount, result.eventCount);
        EXPECT_EQ(second.frames, result.frames);
    }

    const double played = static_cast<double>(result.frames) / 60;
    std::printf("whole game: %s, %llu frames (%.0f s of play) in %.2f s: %.0f frames/s, %.0fx "
                "real time; slowest frame %.3f ms (frame %llu); peak memory %.1f MB; %zu bosses, "
                "%zu air types placed; %llu events, digest %016llx\n",
                game::GameManager::DifficultyName(c.difficulty),
                static_cast<unsigned long long>(result.frames), played, result.seconds,
                static_cast<double>(result.frames) / result.seconds, played / result.seconds,
                result.slowestFrameSeconds * 1000,
                static_cast<unsigned long long>(result.slowestFrame),
                static_cast<double>(engine::peakResidentKilobytes()) / 1024, bosses.size(),
                expected.airTypes.size(), static_cast<unsigned long long>(result.eventCount),
                static_cast<unsigned long long>(result.eventDigest));
}

INSTANTIATE_TEST_SUITE_P(NormalAndHard, WholeGameTest,
                         testing::Values(GameCase{Difficulty::Normal, true},
                                         GameCase{Difficulty::Hard, false}),
                         [](const testing::TestParamInfo<GameCase>& row) {
                             return std::string(
                                 game::GameManager::DifficultyName(row.param.difficulty));
                         });

} // namespace
