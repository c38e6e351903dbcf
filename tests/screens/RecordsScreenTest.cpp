/*
 * Checks the title's records and practice panels against a store prepared with two Normal games
 * and three areas reached. The fixture fills the store and sets a leftover practice area before it
 * opens the title; the tests then click through the panels and read labels, button states and the
 * static choices in GameManager. Those choices outlive the engine, so the fixture resets the
 * practice area at the end.
 */
#include "ScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/PracticePanel.h"
#include "session/Areas.h"
#include "session/Records.h"

namespace game::testing {
namespace {

using Difficulty = GameManager::GameDifficulty;

class RecordsScreenTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        engine::MemoryStore& store = headless->memoryStore();
        store.setRaw("RecordsNormal", nlohmann::json::parse(R"([
            {"Score": 152300, "Date": "2026-12-20", "Area": 5, "Cleared": false,
             "Continued": false, "Assisted": false},
            {"Score": 98700, "Date": "2026-12-21", "Area": 8, "Cleared": true,
             "Continued": true, "Assisted": true}])"));
        // Stored for Normal alone; Easy has no entry, and the practice test relies on it offering
        // just area 1.
        store.setInt(AreaReachedKey(Difficulty::Normal), 3);
        // A deliberate leftover: the title must set it back to 0, which the practice test checks
        // first.
        GameManager::SetPracticeArea(5);
        open("TitleScene");
        headless->frames(1);
    }
    void TearDown() override {
        ScreenTest::TearDown();
        GameManager::SetPracticeArea(0);
    }

    std::string textOf(const std::string& path) {
        return object(path).getComponent<engine::Text>()->text;
    }
    // Score, area, date and marks of a row of the records panel.
    std::vector<std::string> row(int n) {
        const std::string row = "Canvas/RecordsPanel/Row" + std::to_string(n) + "/";
        return {textOf(row + "Rank"), textOf(row + "Score"), textOf(row + "Area"),
                textOf(row + "Date"), textOf(row + "Marks")};
    }
    bool pressable(const std::string& path) {
        return object(path).getComponent<engine::Button>()->interactable;
    }
};

TEST_F(RecordsScreenTest, TheRecordsPanelShowsEachDifficultysBestGames) {
    click("RecordsButton");
    ASSERT_TRUE(object("Canvas/RecordsPanel").activeSelf());
    using Row = std::vector<std::string>;
    // Scores are filled up to seven digits, so 152300 reads "0152300". The second game was cleared
    // and shows "ALL" instead of its area 8; its marks "C A" come from Continued and Assisted,
    // both false in the first game.
    EXPECT_EQ(row(1), (Row{"1", "0152300", "AREA 5", "2026-12-20", ""}));
    EXPECT_EQ(row(2), (Row{"2", "0098700", "ALL", "2026-12-21", "C A"}));
    // Ranks without a game keep their number and show dashes for the score.
    EXPECT_EQ(row(5), (Row{"5", "-------", "", "", ""}));
    EXPECT_EQ(
        object("Canvas/RecordsPanel/RecordsNormalTab/Label").getComponent<engine::Text>()->color,
        (engine::Rgba{1, 0.85f, 0.3f, 1}));

    click("RecordsHardTab");
    EXPECT_EQ(row(1), (Row{"1", "-------", "", "", ""}));
    // Looking at another table chooses nothing for the next game.
    EXPECT_EQ(GameManager::Difficulty(), Difficulty::Normal);

    // Back closes the open panel first and leaves the title scene in place.
    engine().input().requestBack();
    headless->frames(1);
    EXPECT_FALSE(object("Canvas/RecordsPanel").activeSelf());
    EXPECT_EQ(sceneName(), "TitleScene");
}

TEST_F(RecordsScreenTest, PracticeOffersTheAreasReachedAndStartsAtTheOneChosen) {
    // The title starts every game afresh: a practice chosen before is not carried over.
    EXPECT_EQ(GameManager::PracticeArea(), 0);
    click("StartButton");
    click("PracticeButton");
    EXPECT_FALSE(object("Canvas/DifficultyPanel").activeSelf());
    ASSERT_TRUE(object("Canvas/PracticePanel").activeSelf());
    const int areas = AreaCount(engine().content());
    // There must be more than three areas, or the loop below would never meet one that has to be
    // locked.
    ASSERT_GT(areas, 3);
    for (int area = 1; area <= areas; ++area) {
        EXPECT_EQ(pressable("Canvas/PracticePanel/Area" + std::to_string(area)), area <= 3) << area;
    }
    click("PracticeEasyTab");
    EXPECT_TRUE(pressable("Canvas/PracticePanel/Area1"));
    EXPECT_FALSE(pressable("Canvas/PracticePanel/Area2"));
    // Area 3 is open on the Normal table only, so the tab goes back there before the area is
    // chosen.
    click("PracticeNormalTab");

    // Back returns to the difficulty panel it came from.
    engine().input().requestBack();
    headless->frames(1);
    EXPECT_FALSE(object("Canvas/PracticePanel").activeSelf());
    EXPECT_TRUE(object("Canvas/DifficultyPanel").activeSelf());

    click("PracticeButton");
    click("Area3");
    // The start takes exactly 30 frames from the click to the new scene; a change to that delay
    // has to be made here too.
    EXPECT_EQ(framesUntilScene("GameScene", 60), 30);
    headless->frames(1);
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_TRUE(GameManager::Instance()->IsPractice());
    EXPECT_EQ(GameManager::Instance()->Stage(), 3);
    EXPECT_EQ(GameManager::Difficulty(), Difficulty::Normal);
}

TEST_F(RecordsScreenTest, AnAreaNotReachedCannotBeStartedEvenWhenCalledFromContent) {
    click("StartButton");
    click("PracticeButton");
    ::testing::internal::CaptureStderr();
    // Calls the method directly, past the disabled button, so the panel's own check has to refuse.
    // Area 4 is the first beyond the three reached.
    object("Canvas/PracticePanel").getComponent<PracticePanel>()->StartArea(4);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("area 4 has not been reached"),
              std::string::npos);
    // -1 means that the scene did not come, and 60 frames are twice what a permitted start takes.
    EXPECT_EQ(framesUntilScene("GameScene", 60), -1);
}

} // namespace
} // namespace game::testing
