/*
 * Lets the title screen idle on the headless engine and checks when the demonstration starts and
 * ends, by the "start" and "stop" actions of its logged events. Time passes only through runFor
 * and frames, so the tests can look shortly before and shortly after the thirty-second mark. Keys
 * go in through key(), touches through setPointer, and both are held until the test releases them.
 */
#include "app/AttractMode.h"

#include "GameContent.h"
#include "ads/AdMobManager.h"
#include "engine/KeyPad.h"
#include "engine/headless/HeadlessEngine.h"
#include "engine/ui/Text.h"
#include "session/GameManager.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The title screen on the fixed clock with the demonstration watching its input.
class AttractModeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The difficulty is static, so a demo could change it; the first test checks that Hard
        // still stands after one.
        game::GameManager::SetDifficulty(game::GameManager::GameDifficulty::Hard);
        headless_ = std::make_unique<engine::HeadlessEngine>(GameContent::get().content,
                                                             GameContent::get().registry);
        store().setInt("HighScoreNormal", 5000);
        // This is the one save that the later checks of saveCount() expect.
        store().save();
        engine().events().setRecording(true);
        engine().loadSceneNow("TitleScene");
        // Looked up while the title is loaded, for use later when the game scene has taken its
        // place.
        startButton_ = *engine().ui().screenCentreOf(*engine().scene(), "StartButton");
        attract_ = std::make_unique<app::AttractMode>(engine(), 1);
    }
    void TearDown() override {
        // The order matters: the banner needs the engine to be destroyed, and the demonstration
        // was built on the engine, so the engine goes last.
        game::AdMobManager::Instance()->DestroyBanner(engine());
        attract_.reset();
        headless_.reset();
    }

    engine::Engine& engine() { return headless_->engine(); }
    engine::MemoryStore& store() { return headless_->memoryStore(); }
    // Starts and stops alternate here, so an odd count means that a demo is running and an even
    // one that the title waits.
    std::vector<std::string> demoActions() {
        std::vector<std::string> actions;
        for (const auto& e : engine().events().recorded("demo")) {
            actions.push_back(e["action"]);
        }
        return actions;
    }
    // Holds or lets go a key as the window would, for the next frame on.
    void key(engine::Key which, bool down) {
        // keys_ remembers what is held between calls; each call sends the whole state, not just
        // the key that changed.
        keys_.key(which, down);
        engine::Input::Sample sample;
        keys_.fill(sample);
        headless_->setInput(sample);
    }
    bool demoLabelShown() {
        const engine::GameObject* label = engine().scene()->find("DemoLabel/DemoText");
        return label != nullptr && label->getComponent<engine::Text>()->text == "DEMO";
    }

    std::unique_ptr<engine::HeadlessEngine> headless_;
    std::unique_ptr<app::AttractMode> attract_;
    engine::Vec2 startButton_;
    engine::KeyPad keys_;
};

TEST_F(AttractModeTest, PlaysAfterThirtyIdleSecondsOnAThrowAwayStoreAndEndsOnTheFirstTouch) {
    headless_->runFor(29.5);
    // 29.5 seconds are too few; one more makes 30.5 and passes the mark.
    EXPECT_TRUE(demoActions().empty());
    headless_->runFor(1);
    EXPECT_EQ(demoActions(), std::vector<std::string>{"start"});
    headless_->runFor(12);
    // An assertion, since the checks below use the game's session and would mean nothing on
    // another scene.
    ASSERT_EQ(engine().scene()->name(), "GameScene");
    EXPECT_TRUE(demoLabelShown());
    EXPECT_EQ(game::GameManager::Instance()->HighScore(), 5000) << "the player's, on a copy";
    EXPECT_TRUE(engine().input().held()) << "the bot flies the demo";

    // A demo game that beats the high score and ends would store it, were the store real;
    // ended on its game-over panel, it must not leave the title frozen.
    game::GameManager& session = *game::GameManager::Instance();
    // Well above the stored 5000, so the game over that follows has a new record to save.
    session.SetScore(999999);
    session.GameOver();
    headless_->frames(30);
    const nlohmann::json before = store().values();
    // Still the save from SetUp, so the demo's record did not reach the real store.
    EXPECT_EQ(store().saveCount(), 1);

    // A touch where the title's start button will be: it ends the demo, and presses nothing.
    headless_->setPointer(true, startButton_);
    headless_->frames(1);
    EXPECT_EQ(demoActions(), (std::vector<std::string>{"start", "stop"}));
    EXPECT_EQ(engine().scene()->name(), "TitleScene");
    headless_->frames(5);
    // The finger stays down for five frames on the title and lifts over the button. A press begun
    // in the demo must not become a click there.
    headless_->setPointer(false, startButton_);
    headless_->frames(5);
    EXPECT_TRUE(engine().events().recorded("button").empty());
    EXPECT_EQ(store().values(), before);
    EXPECT_EQ(store().saveCount(), 1);
    EXPECT_EQ(game::GameManager::Difficulty(), game::GameManager::GameDifficulty::Hard);

    // The wait starts again on the title.
    headless_->runFor(29);
    // 29 seconds after the return leave the count at two; two more bring the third action, a new
    // start.
    EXPECT_EQ(demoActions().size(), 2u);
    headless_->runFor(2);
    EXPECT_EQ(demoActions().size(), 3u);
}

TEST_F(AttractModeTest, AnInputOnTheTitleStartsTheWaitAgain) {
    headless_->runFor(20);
    engine().input().requestBack();
    // 45 seconds have passed in all, but only 25 since the back request. Six more make 31 and
    // start the demo.
    headless_->runFor(25);
    EXPECT_TRUE(demoActions().empty());
    headless_->runFor(6);
    EXPECT_EQ(demoActions(), std::vector<std::string>{"start"});
}

TEST_F(AttractModeTest, EveryKeyThatPlaysTheGameEndsTheDemoAndPressesNothingOnTheTitle) {
    using engine::Key;
    for (const Key which :
         {Key::Space, Key::Z, Key::Return, Key::Left, Key::Right, Key::Up, Key::Down}) {
        SCOPED_TRACE(static_cast<int>(which));
        // The log grows over the whole loop, so each pass counts from its own beginning: 0, 1, 2
        // for the first key, then 2, 3, 4 for the second.
        const std::size_t demos = demoActions().size();
        headless_->runFor(31);
        ASSERT_EQ(demoActions().size(), demos + 1) << "a demo started";
        headless_->runFor(2);
        ASSERT_EQ(engine().scene()->name(), "GameScene");

        key(which, true);
        headless_->frames(1);
        EXPECT_EQ(demoActions().size(), demos + 2) << "the key ended it";
        // The key is still held on the title for these frames and let go after them, so neither
        // the holding nor the release may press a button.
        headless_->frames(20);
        EXPECT_EQ(engine().scene()->name(), "TitleScene");
        key(which, false);
        headless_->frames(20);
        EXPECT_TRUE(engine().events().recorded("button").empty());
        EXPECT_EQ(engine().scene()->name(), "TitleScene");
    }
}

TEST_F(AttractModeTest, ArrowsOnTheTitleCountAsInput) {
    // Held down, an arrow keeps the demo away; let go, the wait starts from there.
    key(engine::Key::Left, true);
    headless_->runFor(40);
    EXPECT_TRUE(demoActions().empty());
    key(engine::Key::Left, false);
    headless_->runFor(29);
    EXPECT_TRUE(demoActions().empty());
    headless_->runFor(2);
    EXPECT_EQ(demoActions(), std::vector<std::string>{"start"});

    // A tap is input too.
    key(engine::Key::Escape, true);
    headless_->frames(1);
    key(engine::Key::Escape, false);
    headless_->runFor(20);
    key(engine::Key::Down, true);
    headless_->frames(1);
    key(engine::Key::Down, false);
    headless_->runFor(20);
    // Forty seconds have passed since the Escape, yet the count holds only the first start and its
    // stop, because the Down tap halfway began the wait again.
    EXPECT_EQ(demoActions().size(), 2u) << "the Escape ended the demo";
    EXPECT_EQ(engine().scene()->name(), "TitleScene");
    // Eleven more make 31 seconds since the Down tap, enough for the second demo.
    headless_->runFor(11);
    EXPECT_EQ(demoActions().size(), 3u);
}

} // namespace
