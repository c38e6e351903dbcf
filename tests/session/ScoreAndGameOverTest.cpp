/*
 * Checks the score, the medal counts and the high score together with the texts that show them,
 * then the game over panel with its two ways out. Scores are set directly on the session, and the
 * results are read from the session, the canvas, the recorded events and the memory store.
 * Continuing clears the score but keeps the high score shown; giving up ends the game and stores
 * the high score only if the final score is that high score.
 */
#include "GameSceneFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

namespace game::testing {
namespace {

class ScoreTest : public GameSceneTest {
  protected:
    std::string textOf(const char* path) {
        return engine().scene()->find(path)->getComponent<engine::Text>()->text;
    }
};

TEST_F(ScoreTest, FirstRunShowsTheDefaultHighScoreInSevenDigits) {
    EXPECT_EQ(textOf("Canvas/ScoreText"), "0000000");
    EXPECT_EQ(session().HighScore(), 68000);
    EXPECT_EQ(textOf("Canvas/HighScoreText"), "0068000");
    EXPECT_EQ(GameManager::HighScoreKey(GameManager::GameDifficulty::Normal), "HighScoreNormal");
}

TEST_F(ScoreTest, PassingTheHighScoreRaisesIt) {
    struct Case {
        int score;
        int highScore;
        const char* shown;
    };
    // The cases run in rising order on one session. Equalling 68000 changes nothing, one point
    // more raises it, and an eight-digit score is shown in full rather than cut to seven.
    for (const Case c : {Case{68000, 68000, "0068000"}, Case{68001, 68001, "0068001"},
                         Case{12345678, 12345678, "12345678"}}) {
        session().SetScore(c.score);
        EXPECT_EQ(session().HighScore(), c.highScore) << c.score;
        EXPECT_EQ(textOf("Canvas/ScoreText"), c.shown);
        EXPECT_EQ(textOf("Canvas/HighScoreText"), c.shown);
    }
}

TEST_F(ScoreTest, AMedalCountsForTheStageAndTheGame) {
    session().TakeBonus();
    session().TakeBonus();
    // A medal is worth 500 points, so two make 1000.
    EXPECT_EQ(session().Score(), 1000);
    EXPECT_EQ(session().BonusCount(), 2);
    EXPECT_EQ(session().StageBonusCount(), 2);
}

TEST_F(ScoreTest, GaugeIsSixteenUnitsPerSpareHelicopter) {
    auto* gauge = engine().scene()->find("Canvas/PlayerRemaining")->getComponent<engine::UiRect>();
    // Two spare helicopters at the start give 2 x 16 = 32 units of width; the height stays at 16
    // even with none left.
    EXPECT_EQ(gauge->size, (engine::Vec2{32, 16}));
    player().SetRemaining(0);
    session().ShowPlayerRemaining();
    EXPECT_EQ(gauge->size, (engine::Vec2{0, 16}));
}

class StoredHighScoreTest : public ScoreTest {
  protected:
    GameManager::GameDifficulty difficulty() const override {
        return GameManager::GameDifficulty::Hard;
    }
    // Both difficulties have a stored score, so reading the wrong key would give 99999 instead of
    // 1234.
    void prepareStore(engine::MemoryStore& store) const override {
        store.setInt("HighScoreHard", 1234);
        store.setInt("HighScoreNormal", 99999);
    }
};

TEST_F(StoredHighScoreTest, HighScoreIsTheOneOfTheCurrentDifficulty) {
    EXPECT_EQ(session().HighScore(), 1234);
    EXPECT_EQ(textOf("Canvas/HighScoreText"), "0001234");
}

// Whatever a damaged or hand-edited store holds, the high score read is a score the game
// could have made, and scores at the top of int's range stay there instead of wrapping.
TEST(StoredHighScore, OnlyScoresFromZeroToTheLargestIntAreTaken) {
    // Rejected values fall back to the default 68000. 2147483648 is one above the largest int, and
    // 18446744073709551615 is the largest unsigned 64-bit number, which would turn into -1 if cut
    // down to an int. The last three entries are valid, both ends of the range included.
    const std::vector<std::pair<nlohmann::json, int>> cases{
        {1e300, 68000},
        {2147483648u, 68000},
        {18446744073709551615u, 68000},
        {-1, 68000},
        {"lots", 68000},
        {12.5, 68000},
        {INT_MAX, INT_MAX},
        {0, 0},
        {90000, 90000},
    };
    for (const auto& [stored, expected] : cases) {
        engine::MemoryStore store;
        store.setRaw("HighScoreHard", stored);
        EXPECT_EQ(GameManager::StoredHighScore(store, GameManager::GameDifficulty::Hard), expected)
            << stored;
    }
}

TEST_F(ScoreTest, ScoreAndMedalCountSaturateAtTheLargestInt) {
    // Only 100 points are left below the limit, so the medal's 500 would overflow. The later
    // AddScore starts at the limit itself.
    session().SetScore(INT_MAX - 100);
    session().TakeBonus();
    EXPECT_EQ(session().Score(), INT_MAX);
    EXPECT_EQ(session().HighScore(), INT_MAX);
    session().AddScore(INT_MAX);
    EXPECT_EQ(session().Score(), INT_MAX);
    session().SetBonusCount(INT_MAX);
    session().TakeBonus();
    EXPECT_EQ(session().BonusCount(), INT_MAX);
}

class GameOverTest : public ScoreTest {
  protected:
    engine::GameObject& panel() { return *engine().scene()->find("Canvas/GameOverPanel"); }
    void pressButton(const char* path) {
        engine().scene()->find(path)->getComponent<engine::Button>()->press();
    }
    // The medal brings 70000 to 70500, above the default high score, so the high score is 70500
    // too and tests can tell it from the default.
    void gameOver() {
        session().SetScore(70000);
        session().TakeBonus();
        session().GameOver();
        headless->frames(2);
    }
};

TEST_F(GameOverTest, GameOverFreezesTheGameUnderTheBottomBanner) {
    // The stage must be scrolling first; a camera that never moved would prove nothing about the
    // freeze.
    ASSERT_TRUE(runUntil([&] { return session().ScrollSpeedNow() > 0; }, 12));
    gameOver();
    const float y = camera().position().y;
    headless->frames(60);
    EXPECT_FLOAT_EQ(engine().clock().timeScale(), 0);
    EXPECT_FLOAT_EQ(camera().position().y, y);
    EXPECT_TRUE(panel().activeSelf());
    ASSERT_EQ(headless->banner().shown().size(), 1u);
    EXPECT_EQ(headless->banner().anchorOf(*headless->banner().shown().begin()),
              engine::BannerService::Anchor::Bottom);
    EXPECT_EQ(eventsNamed("game_over").size(), 1u);
}

TEST_F(GameOverTest, ContinueResetsTheGameAndResumesWhereItStopped) {
    ASSERT_TRUE(runUntil([&] { return session().ScrollSpeedNow() > 0; }, 12));
    gameOver();
    const float y = camera().position().y;
    pressButton("Canvas/GameOverPanel/ContinueButton");
    // Checked straight after the press, with no frame in between, so the button's own handling
    // resets the game, the panel and the banner.
    EXPECT_FLOAT_EQ(engine().clock().timeScale(), 1);
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_TRUE(headless->banner().shown().empty());
    EXPECT_EQ(session().Score(), 0);
    // The score is back to 0, yet the high score reached before the continue is kept.
    EXPECT_EQ(session().HighScore(), 70500);
    EXPECT_EQ(session().BonusCount(), 0);
    EXPECT_EQ(session().StageBonusCount(), 0);
    EXPECT_EQ(player().Remaining(), 2);
    // The last sound recorded is the start sound, so the continue plays it after any sound of the
    // game over.
    EXPECT_EQ(eventsNamed("sound").back()["effect"], "Start");
    headless->frames(10);
    EXPECT_GT(camera().position().y, y);

    // A second game over shows a fresh banner.
    gameOver();
    EXPECT_EQ(headless->banner().shown().size(), 1u);
    const auto banners = eventsNamed("banner");
    EXPECT_EQ(std::count_if(banners.begin(), banners.end(),
                            [](const auto& e) { return e["action"] == "request"; }),
              2);
}

TEST_F(GameOverTest, GivingUpStoresTheScoreOnlyIfItIsTheHighScoreShown) {
    gameOver();
    pressButton("Canvas/GameOverPanel/TitleButton");
    // The saved state is read, with 0 standing in for a missing key, so a score set but never
    // saved would fail here.
    EXPECT_EQ(headless->memoryStore().saved().value("HighScoreNormal", 0), 70500);
    EXPECT_TRUE(headless->banner().shown().empty());
    ASSERT_TRUE(runUntil([&] { return engine().scene()->name() == "TitleScene"; }, 1));
    // The title comes up with the clock near half a second. Leaving needs that clock to run,
    // although the game over had stopped it.
    EXPECT_NEAR(now(), 0.5, 0.1);
}

// The game goes into the records all the same.
TEST_F(GameOverTest, GivingUpBelowTheHighScoreStoresNoHighScore) {
    // Raises the high score shown to 100000 before the continue clears the score, so the final 500
    // lies far below it and only the record is stored.
    session().SetScore(100000);
    session().Continue();
    session().SetScore(500);
    session().GameOver();
    session().GameEnd();
    EXPECT_FALSE(headless->memoryStore().saved().contains("HighScoreNormal"));
    EXPECT_EQ(headless->memoryStore().saved().at("RecordsNormal").at(0).at("Score"), 500);
}

} // namespace
} // namespace game::testing
