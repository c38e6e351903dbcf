/*
 * Checks the title screen: high scores, difficulty panel, the ways into game and settings, the
 * privacy page and the desktop's quit button. The fixture stores a Hard high score and opens the
 * title for one frame, so each test begins early in the fade-in. A press acts at once on banner,
 * sound and fade, while the scene change follows 30 frames later; tests therefore check the first
 * group before running frames. Recorded events are cleared where only the effects of a press
 * matter.
 */
#include "ScreenFixture.h"
#include "engine/ui/Text.h"
#include "screens/PrivacyPolicyAddress.h"

#include <algorithm>

namespace game::testing {
namespace {

class TitleScreenTest : public ScreenTest {
  protected:
    // The score is stored before the scene opens so that the title can show it. This override is
    // also what restart() calls, so a restarted engine is already on the title with the Hard score
    // stored.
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
    // The fade goes in steps of 0.2, six frames apart. The first frame already takes one off the
    // full black, and the four left need 24 frames, the 0.4 seconds run next.
    EXPECT_NEAR(fadeAlpha(), 0.8f, 1e-5f);
    headless->runFor(0.4);
    EXPECT_NEAR(fadeAlpha(), 0, 1e-5f);

    const auto scoreOf = [&](const std::string& name) {
        return object(name).getComponent<engine::Text>()->text;
    };
    // A difficulty with nothing stored shows the default 68000; scores are padded with zeros to
    // seven digits.
    EXPECT_EQ(scoreOf("EasyHighScore"), "0068000");
    EXPECT_EQ(scoreOf("NormalHighScore"), "0068000");
    EXPECT_EQ(scoreOf("HardHighScore"), "0123456");
    EXPECT_FALSE(object("Canvas/DifficultyPanel").activeSelf());
}

TEST_F(TitleScreenTest, HardRemovesTheBannerBeforeTheFadeAndStartsTheGameOnHard) {
    click("StartButton");
    EXPECT_TRUE(object("Canvas/DifficultyPanel").activeSelf());
    // Drops the title's own "request Top", so the lists below hold only what the press causes.
    engine().events().clearRecorded();
    click("HardButton");
    // The press itself: banner gone, start sound, the first step of the fade out.
    EXPECT_EQ(bannerActions(), std::vector<std::string>{"destroy"});
    EXPECT_TRUE(headless->banner().shown().empty());
    EXPECT_EQ(soundsPlayed().back(), "Start");
    // The fade-in still stood at 0.8 before the press. The fade out does not go on from there but
    // starts at clear, and its first step gives 0.2.
    EXPECT_NEAR(fadeAlpha(), 0.2f, 1e-5f);
    EXPECT_EQ(GameManager::Difficulty(), GameManager::GameDifficulty::Hard);

    EXPECT_EQ(framesUntilScene("GameScene", 60), 30);
    EXPECT_EQ(GameManager::HighScoreKey(GameManager::Difficulty()), "HighScoreHard");
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_EQ(GameManager::Instance()->HighScore(), 123456);
    // Still the one event: neither the wait nor the opening of the game asks for a new banner.
    EXPECT_EQ(bannerActions(), std::vector<std::string>{"destroy"});
}

TEST_F(TitleScreenTest, ASecondPressDuringTheFadeSoundsAndFadesAgainButTheFirstLoadKeepsItsTime) {
    headless->runFor(0.5);
    click("StartButton");
    click("HardButton");
    headless->frames(12);
    // One step at the press and two more in 12 frames make 0.6.
    EXPECT_NEAR(fadeAlpha(), 0.6f, 1e-5f);
    click("EasyButton");
    EXPECT_NEAR(fadeAlpha(), 0.2f, 1e-5f);
    const auto sounds = soundsPlayed();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Start"), 2);
    EXPECT_EQ(GameManager::Difficulty(), GameManager::GameDifficulty::Easy);
    // The first press set the load 30 frames ahead and 12 have passed, so 18 remain. A second
    // press that restarted the wait would give 30. The difficulty, in contrast, is that of the
    // last press.
    EXPECT_EQ(framesUntilScene("GameScene", 60), 18);
}

TEST_F(TitleScreenTest, SettingsRemovesTheBannerClicksAndOpensTheSettingsHalfASecondLater) {
    engine().events().clearRecorded();
    click("SettingButton");
    EXPECT_EQ(bannerActions(), std::vector<std::string>{"destroy"});
    EXPECT_EQ(soundsPlayed().back(), "Click");
    EXPECT_EQ(framesUntilScene("SettingScene", 60), 30);
}

TEST_F(TitleScreenTest, BackAndTheCloseButtonHideTheDifficultyPanel) {
    // The panel is opened anew for each way of closing it. A back request is handled in the next
    // frame, hence the frame before the check.
    for (const bool useBack : {false, true}) {
        click("StartButton");
        ASSERT_TRUE(object("Canvas/DifficultyPanel").activeSelf());
        if (useBack) {
            engine().input().requestBack();
        } else {
            click("CloseButton");
        }
        headless->frames(1);
        EXPECT_FALSE(object("Canvas/DifficultyPanel").activeSelf()) << "back: " << useBack;
    }
    EXPECT_EQ(sceneName(), "TitleScene");
}

TEST_F(TitleScreenTest, PrivacyPolicyOpensTheConfiguredPageAndLeavesScreenBannerAndFadeAlone) {
    headless->frames(3);
    const float alpha = fadeAlpha();
    engine().events().clearRecorded();
    click("PrivacyPolicyButton");
    const std::string address(PrivacyPolicyAddress::Configured());
    EXPECT_EQ(headless->browser().opened(), std::vector<std::string>{address});
    const auto urls = eventsNamed("url");
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0]["address"], address);
    EXPECT_EQ(urls[0]["opened"], true);
    EXPECT_TRUE(bannerActions().empty());
    EXPECT_EQ(headless->banner().shown().size(), 1u);
    // No frame has run since alpha was read, so it must be exactly equal; a press that started a
    // fade would have changed it at once.
    EXPECT_EQ(fadeAlpha(), alpha);
    // These frames end on the seventh since opening, where the second fade step falls, which shows
    // that the fade-in was not stopped.
    headless->frames(3);
    EXPECT_LT(fadeAlpha(), alpha);
    // Here -1 is the wanted result: two seconds pass without the game being loaded.
    EXPECT_EQ(framesUntilScene("GameScene", 120), -1);
}

TEST_F(TitleScreenTest, AddressIsShownOnScreenOnlyWhenNoBrowserCouldOpenIt) {
    headless->frames(3);
    click("PrivacyPolicyButton");
    EXPECT_FALSE(object("Canvas/PrivacyPolicyAddress").activeSelf());

    // From here the browser refuses, so the same button must fall back to showing the address.
    // What is printed to stderr meanwhile is captured and dropped.
    headless->browser().setOpens(false);
    ::testing::internal::CaptureStderr();
    click("PrivacyPolicyButton");
    ::testing::internal::GetCapturedStderr();
    engine::GameObject& shown = object("Canvas/PrivacyPolicyAddress");
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_EQ(shown.getComponent<engine::Text>()->text,
              PrivacyPolicyAddress::InLines(PrivacyPolicyAddress::Configured()));
    // The scheme, the host and the path each get a line of their own.
    EXPECT_EQ(PrivacyPolicyAddress::InLines("https://a.example.com/privacy-policy/"),
              "https://\na.example.com\n/privacy-policy/");
}

TEST_F(TitleScreenTest, AnAddressThatFailsTheCheckIsNotOpenedAndSaysWhyInOneLine) {
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(
        PrivacyPolicyAddress::Open(engine(), "http://skyrotor.example.com/privacy-policy/"));
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The check comes before the browser is asked, yet the attempt is still recorded as a "url"
    // event with opened false.
    EXPECT_TRUE(headless->browser().opened().empty());
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("https"), std::string::npos) << err;
    const auto urls = eventsNamed("url");
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0]["opened"], false);
}

TEST(PrivacyPolicyAddressTest, OnlyHttpsAddressesOfAPlainHostWithTheExactPathPass) {
    // An empty answer means the address may be opened. Scheme and host may be in capitals, and a
    // port is allowed.
    for (const char* good : {"https://skyrotor.example.com/privacy-policy/",
                             "HTTPS://Skyrotor.Example.com/privacy-policy/",
                             "https://skyrotor.example.com:8443/privacy-policy/"}) {
        EXPECT_EQ(PrivacyPolicyAddress::WhyNotOpenable(good), "") << good;
    }
    // Each of these breaks one part of the form: the scheme, the host, the port, which must be a
    // number from 1 to 65535, or the path, which must match to the last slash without escapes,
    // query or fragment. Text before an @ is user info in a URL, so the host is what follows it.
    for (const char* bad : {"",
                            "http://skyrotor.example.com/privacy-policy/",
                            "https:skyrotor.example.com/privacy-policy/",
                            "https:///privacy-policy/",
                            "https://:443/privacy-policy/",
                            "https://user@evil.example/privacy-policy/",
                            "https://skyrotor.example.com@evil.example/privacy-policy/",
                            "https://evil.example\\@skyrotor.example.com/privacy-policy/",
                            "https://evil.example%2f@skyrotor.example.com/privacy-policy/",
                            "https://skyrotor..example.com/privacy-policy/",
                            "https://skyrotor.example.com:0/privacy-policy/",
                            "https://skyrotor.example.com:99999/privacy-policy/",
                            "https://skyrotor.example.com:44x/privacy-policy/",
                            "https://skyrotor.example.com/privacy-policy",
                            "https://skyrotor.example.com/privacy-policy/x",
                            "https://skyrotor.example.com/a/privacy-policy/",
                            "https://skyrotor.example.com/%70rivacy-policy/",
                            "https://skyrotor.example.com/privacy-policy/?next=evil",
                            "https://skyrotor.example.com/privacy-policy/#top",
                            "https://skyrotor.example.com /privacy-policy/",
                            "https://skyrotor.example.com/privacy-policy/\n",
                            "javascript:alert(1)//privacy-policy/"}) {
        EXPECT_NE(PrivacyPolicyAddress::WhyNotOpenable(bad), "") << bad;
    }
}

// A browser's page is left by its tab; only the desktop window offers a way out.
TEST_F(TitleScreenTest, QuitIsOfferedOnTheDesktopOnlyAndEndsTheRunWithTheStoreSaved) {
    open("TitleScene");
    headless->frames(30);
    EXPECT_FALSE(object("Canvas/QuitButton").activeSelf());
    // A hidden button cannot be pressed by name either.
    EXPECT_FALSE(engine().ui().clickByName(scene(), "QuitButton"));

    restart();
    engine().display().setDesktop(true);
    headless->memoryStore().setInt("HighScoreNormal", 123456);
    open("TitleScene");
    headless->frames(30);
    ASSERT_TRUE(object("Canvas/QuitButton").activeSelf());
    EXPECT_FALSE(engine().quitRequested());
    click("QuitButton");
    EXPECT_TRUE(engine().quitRequested());
    // The score was only set, not saved, before the press; finding it among the saved values shows
    // that quitting writes the store.
    EXPECT_EQ(headless->memoryStore().saved().at("HighScoreNormal"), 123456);
}

} // namespace
} // namespace game::testing
