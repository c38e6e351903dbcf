#include "app/AttractMode.h"

#include "GameContent.h"
#include "ads/AdMobManager.h"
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
        game::GameManager::SetDifficulty(game::GameManager::GameDifficulty::Hard);
        headless_ = std::make_unique<engine::HeadlessEngine>(GameContent::get().content,
                                                             GameContent::get().registry);
        store().setInt("HighScoreNormal", 5000);
        store().save();
        engine().events().setRecording(true);
        engine().loadSceneNow("TitleScene");
        startButton_ = *engine().ui().screenCentreOf(*engine().scene(), "StartButton");
        attract_ = std::make_unique<app::AttractMode>(engine(), 1);
    }
    void TearDown() override {
        game::AdMobManager::Instance()->DestroyBanner(engine());
        attract_.reset();
        headless_.reset();
    }

    engine::Engine& engine() { return headless_->engine(); }
    engine::MemoryStore& store() { return headless_->memoryStore(); }
    std::vector<std::string> demoActions() {
        std::vector<std::string> actions;
        for (const auto& e : engine().events().recorded("demo")) {
            actions.push_back(e["action"]);
        }
        return actions;
    }
    bool demoLabelShown() {
        const engine::GameObject* label = engine().scene()->find("DemoLabel/DemoText");
        return label != nullptr && label->getComponent<engine::Text>()->text == "DEMO";
    }

    std::unique_ptr<engine::HeadlessEngine> headless_;
    std::unique_ptr<app::AttractMode> attract_;
    engine::Vec2 startButton_;
};

TEST_F(AttractModeTest, PlaysAfterThirtyIdleSecondsOnAThrowAwayStoreAndEndsOnTheFirstTouch) {
    headless_->runFor(29.5);
    EXPECT_TRUE(demoActions().empty());
    headless_->runFor(1);
    EXPECT_EQ(demoActions(), std::vector<std::string>{"start"});
    headless_->runFor(12);
    ASSERT_EQ(engine().scene()->name(), "GameScene");
    EXPECT_TRUE(demoLabelShown());
    EXPECT_EQ(game::GameManager::Instance()->HighScore(), 5000) << "the player's, on a copy";
    EXPECT_TRUE(engine().input().held()) << "the bot flies the demo";

    // A demo game that beats the high score and ends would store it, were the store real;
    // ended on its game-over panel, it must not leave the title frozen.
    game::GameManager& session = *game::GameManager::Instance();
    session.SetScore(999999);
    session.GameOver();
    headless_->frames(30);
    const nlohmann::json before = store().values();
    EXPECT_EQ(store().saveCount(), 1);

    // A touch where the title's start button will be: it ends the demo, and presses nothing.
    headless_->setPointer(true, startButton_);
    headless_->frames(1);
    EXPECT_EQ(demoActions(), (std::vector<std::string>{"start", "stop"}));
    EXPECT_EQ(engine().scene()->name(), "TitleScene");
    headless_->frames(5);
    headless_->setPointer(false, startButton_);
    headless_->frames(5);
    EXPECT_TRUE(engine().events().recorded("button").empty());
    EXPECT_EQ(store().values(), before);
    EXPECT_EQ(store().saveCount(), 1);
    EXPECT_EQ(game::GameManager::Difficulty(), game::GameManager::GameDifficulty::Hard);

    // The wait starts again on the title.
    headless_->runFor(29);
    EXPECT_EQ(demoActions().size(), 2u);
    headless_->runFor(2);
    EXPECT_EQ(demoActions().size(), 3u);
}

TEST_F(AttractModeTest, AnInputOnTheTitleStartsTheWaitAgain) {
    headless_->runFor(20);
    engine().input().requestBack();
    headless_->runFor(25);
    EXPECT_TRUE(demoActions().empty());
    headless_->runFor(6);
    EXPECT_EQ(demoActions(), std::vector<std::string>{"start"});
}

} // namespace
