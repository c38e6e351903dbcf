#include "app/WholeGame.h"

#include "ExpectedGame.h"
#include "engine/Engine.h"
#include "engine/EngineBehaviours.h"
#include "engine/GameObject.h"
#include "engine/content/ContentLoader.h"
#include "engine/headless/ResidentMemory.h"
#include "game/GameBehaviours.h"
#include "session/GameManager.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int Areas = 8;
// Long after a stage change, nothing of the stage before may be left.
constexpr std::uint64_t LeftoverFrames = 15 * 60;

// What one game showed, gathered from its events and a look at the scene after stage changes.
struct Story {
    std::vector<std::string> scenes;
    std::vector<int> stages;
    std::vector<std::string> bossesSpawned;
    std::vector<std::string> bossesDestroyed;
    // Whether each boss was destroyed before the next one came.
    bool bossesOneAtATime = true;
    std::set<std::string> airTypes;
    // By area: scroll stops and resumes, counted between two stage changes.
    std::map<int, int> scrollStops;
    std::map<int, int> scrollResumes;
    std::vector<std::string> leftovers;
};

class WholeGameTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        engine::registerEngineBehaviours(registry_);
        game::registerGameBehaviours(registry_);
        const auto faults = engine::loadContent(SKYROTOR_CONTENT_DIR, registry_, content_);
        ASSERT_TRUE(faults.empty()) << faults.front();
    }

    // Plays the game and tells what happened.
    static app::WholeGameResult play(Story& story) {
        int area = 0;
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
                } else if (e["action"] == "destroyed") {
                    story.bossesDestroyed.push_back(type);
                }
            } else if (name == "spawn" && e["kind"] == "enemy") {
                story.airTypes.insert(e["type"].get<std::string>());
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
        options.watched = {"scene", "stage", "boss", "spawn", "scroll"};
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

TEST_F(WholeGameTest, TheBotFliesEveryAreaToTheEndingAndBackToTheTitleTheSameWayTwice) {
    const ExpectedGame expected = expectedGame(SKYROTOR_CONTENT_DIR, Areas);
    Story story;
    const app::WholeGameResult result = play(story);

    ASSERT_TRUE(result.backOnTitle)
        << "still in " << story.scenes.back() << " after " << result.frames << " frames";
    EXPECT_EQ(story.scenes, (std::vector<std::string>{"GameScene", "EndingScene", "TitleScene"}));
    ASSERT_GE(story.stages.size(), static_cast<std::size_t>(Areas));
    for (int area = 1; area <= Areas; ++area) {
        EXPECT_EQ(story.stages[static_cast<std::size_t>(area - 1)], area);
    }

    const std::vector<std::string> bosses = expected.bossesInOrder();
    EXPECT_EQ(story.bossesSpawned, bosses);
    EXPECT_EQ(story.bossesDestroyed, bosses);
    EXPECT_TRUE(story.bossesOneAtATime);
    for (const std::string& type : expected.airTypes) {
        EXPECT_TRUE(story.airTypes.contains(type)) << "no " << type << " met";
    }
    // Each area: the take-off starts the scroll and the landing stops it; each boss stops it
    // once and its end resumes it once.
    for (int area = 1; area <= Areas; ++area) {
        const int fights = static_cast<int>(expected.bossesByArea[area - 1].size());
        EXPECT_EQ(story.scrollStops[area], fights + 1) << "area " << area;
        EXPECT_EQ(story.scrollResumes[area], fights + 1) << "area " << area;
    }
    EXPECT_TRUE(story.leftovers.empty())
        << story.leftovers.size() << " left over, first " << story.leftovers.front();

    Story again;
    const app::WholeGameResult second = play(again);
    EXPECT_EQ(second.eventDigest, result.eventDigest);
    EXPECT_EQ(second.eventCount, result.eventCount);
    EXPECT_EQ(second.frames, result.frames);

    const double played = static_cast<double>(result.frames) / 60;
    std::printf("whole game: %llu frames (%.0f s of play) in %.2f s: %.0f frames/s, %.0fx real "
                "time; slowest frame %.3f ms (frame %llu); peak memory %.1f MB; %zu bosses, "
                "%zu air types placed; %llu events, digest %016llx\n",
                static_cast<unsigned long long>(result.frames), played, result.seconds,
                static_cast<double>(result.frames) / result.seconds, played / result.seconds,
                result.slowestFrameSeconds * 1000,
                static_cast<unsigned long long>(result.slowestFrame),
                static_cast<double>(engine::peakResidentKilobytes()) / 1024, bosses.size(),
                expected.airTypes.size(), static_cast<unsigned long long>(result.eventCount),
                static_cast<unsigned long long>(result.eventDigest));
}

} // namespace
