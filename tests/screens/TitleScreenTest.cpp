#include "ScreenFixture.h"
#include "engine/ui/Text.h"

namespace game::testing {
namespace {

class TitleScreenTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        headless->memoryStore().setInt("HighScoreHard", 123456);
        open("TitleScene");
        headless->frames(1);
    }
};

TEST_F(TitleScreenTest, OpensWithTheTopBannerAFadeFromBlackAndEachDifficultysHighScore) {
    const auto& calls = headless->banner().calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].what, "initialize");
    EXPECT_EQ(bannerActions(), std::vector<std::string>{"request Top"});
    EXPECT_NEAR(fadeAlpha(), 0.8f, 1e-5f);
    headless->runFor(0.4);
    EXPECT_NEAR(fadeAlpha(), 0, 1e-5f);

    const auto scoreOf = [&](const std::string& name) {
        return object(name).getComponent<engine::Text>()->text;
    };
    EXPECT_EQ(scoreOf("EasyHighScore"), "0068000");
    EXPECT_EQ(scoreOf("NormalHighScore"), "0068000");
    EXPECT_EQ(scoreOf("HardHighScore"), "0123456");
    EXPECT_FALSE(object("Canvas/DifficultyPanel").activeSelf());
}

} // namespace
} // namespace game::testing
