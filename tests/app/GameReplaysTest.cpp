#include "app/GameReplays.h"

#include "GameContent.h"
#include "ads/AdMobManager.h"
#include "app/Autoplay.h"
#include "engine/headless/HeadlessEngine.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplayRecorder.h"
#include "session/GameManager.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// The events of the game scene, from its start to the next scene.
std::vector<nlohmann::json> gameSceneEvents(const std::vector<nlohmann::json>& events) {
    const auto sceneNamed = [](const char* name) {
        return
            [name](const nlohmann::json& e) { return e["event"] == "scene" && e["name"] == name; };
    };
    const auto start = std::find_if(events.begin(), events.end(), sceneNamed("GameScene"));
    return {start, std::find_if(start + 1, events.end(), sceneNamed("TitleScene"))};
}

// The window's way: a game started from the title some time into the run, flown by the bot,
// kept as last.replay when the title comes back, and played again on a fresh engine. It is a
// practice game, so the replay starts where it started too.
TEST(GameReplaysTest, AGameStartedMidRunIsKeptAtTheTitleAndReplaysToTheSameEvents) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "game-replays";
    std::filesystem::remove_all(folder);
    const app::ReplayFit fit{"test", 42};
    const auto file = folder / app::GameReplays::LastReplayName;
    game::GameManager::SetDifficulty(game::GameManager::GameDifficulty::Hard);

    std::vector<nlohmann::json> played;
    {
        engine::HeadlessEngine headless(GameContent::get().content, GameContent::get().registry, 9);
        engine::Engine& engine = headless.engine();
        engine.events().setRecording(true);
        bool demo = false;
        app::GameReplays games(engine, fit, {file}, [&demo] { return demo; });
        app::Autoplay bot(engine, 9, 0.3f);
        engine.input().setSource([&bot] { return bot.next(); });
        engine.loadSceneNow("TitleScene");
        headless.frames(100);
        game::GameManager::SetPracticeArea(2);
        engine.loadScene("GameScene");
        headless.frames(2500);
        EXPECT_FALSE(std::filesystem::exists(file)) << "kept only once the game is over";
        engine.loadScene("TitleScene");
        headless.frames(1);
        ASSERT_TRUE(std::filesystem::exists(file));
        played = gameSceneEvents(engine.events().recorded());

        // A demo's game is not the player's: last.replay stays the game before.
        const auto kept = std::filesystem::last_write_time(file);
        demo = true;
        engine.loadScene("GameScene");
        headless.frames(60);
        engine.loadScene("TitleScene");
        headless.frames(1);
        EXPECT_EQ(std::filesystem::last_write_time(file), kept);
        game::AdMobManager::Instance()->DestroyBanner(engine);
    }
    game::GameManager::SetDifficulty(game::GameManager::GameDifficulty::Easy);

    std::string error;
    auto replay = app::loadReplay(file, fit, error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->clock.frame, 101u);
    EXPECT_EQ(replay->difficulty, 2);
    EXPECT_EQ(replay->practiceArea, 2);
    engine::HeadlessEngine headless(GameContent::get().content, GameContent::get().registry, 1);
    headless->events().setRecording(true);
    replay::ReplayPlayer player(headless.engine(), std::move(*replay));
    player.start();
    while (!player.finished()) {
        headless.frames(1);
    }
    // Here the test, not the game, went back to the title: the replay ends on that frame.
    EXPECT_EQ(headless->events().recorded(), played);
    EXPECT_GT(headless->events().recorded("shot").size(), 10u);
    EXPECT_EQ(headless->events().recorded("stage").front()["stage"], 2);
    EXPECT_EQ(player.drift(), "");
    EXPECT_EQ(player.checksMatched(), player.checkCount());
    EXPECT_EQ(player.checkCount(), 2500u / replay::StateCheckInterval + 1);
    game::GameManager::SetPracticeArea(0);
    game::AdMobManager::Instance()->DestroyBanner(headless.engine());
}

// A game that differs from its recording (here one random number drawn that the recording
// never drew, as a changed rule would) stops at the first state check after the difference.
TEST(GameReplaysTest, PlaybackStopsAtTheFirstCheckAfterTheGameDrifts) {
    const auto& content = GameContent::get();
    replay::Replay recorded;
    {
        engine::HeadlessEngine headless(content.content, content.registry, 5);
        replay::ReplayRecorder recorder(headless.engine());
        app::Autoplay bot(headless.engine(), 5, 0.5f);
        headless->input().setSource([&bot] { return bot.next(); });
        recorder.start(app::replayStart({"test", 1}, 5), "GameScene");
        headless->loadSceneNow("GameScene");
        headless.frames(1200);
        recorded = *recorder.stop();
        game::AdMobManager::Instance()->DestroyBanner(headless.engine());
    }
    ASSERT_EQ(recorded.checks.size(), 7u);
    struct Case {
        // The frame before which the game is disturbed; none for an undisturbed playback.
        std::optional<std::size_t> disturbedAt;
        std::size_t framesRun;
        std::string drift;
    };
    const std::vector<Case> cases{
        {std::nullopt, 1200, ""},
        {400, 541, "the game drifts from the recording at frame 540 (state check 4 of 7 differs)"},
        {540, 541, "the game drifts from the recording at frame 540 (state check 4 of 7 differs)"},
        {541, 721, "the game drifts from the recording at frame 720 (state check 5 of 7 differs)"},
    };
    for (const Case& c : cases) {
        engine::HeadlessEngine headless(content.content, content.registry, 1);
        replay::ReplayPlayer player(headless.engine(), recorded);
        player.start();
        std::size_t run = 0;
        while (!player.finished()) {
            if (run == c.disturbedAt) {
                headless->random().next();
            }
            headless.frames(1);
            ++run;
        }
        EXPECT_EQ(run, c.framesRun) << c.drift;
        EXPECT_EQ(player.drift(), c.drift);
        game::AdMobManager::Instance()->DestroyBanner(headless.engine());
    }
}

} // namespace
