/*
 * Checks the player's options from the stored number to its effect: the button texts, the volumes
 * the audio device gets, the display settings, the pace of the game and the hit marker. Most tests
 * put values in the in-memory store first, open a scene that reads them, and then look at the
 * labels, the saved data or the engine. That order matters, and so does the restart between cases,
 * which keeps one case's choices out of the next.
 */
#include "ScreenFixture.h"
#include "engine/AudioChannel.h"
#include "engine/FixedStep.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/PlayerOptions.h"
#include "screens/OptionsManager.h"
#include "sound/AudioManager.h"

#include <algorithm>

namespace game::testing {
namespace {

class OptionsScreenTest : public ScreenTest {
  protected:
    // The return scene has to be set before the screen is left, as Back goes there; setting it
    // first also replaces one chosen by an earlier test. The half second lets the screen start up
    // before it is read or clicked.
    void openOptions(const std::string& from = "TitleScene") {
        OptionsManager::SetReturnScene(from);
        open(OptionsManager::SceneName);
        headless->runFor(0.5);
    }
    std::string shown(const std::string& path) {
        return object(path).getComponent<engine::Text>()->text;
    }
    engine::MemoryStore& store() { return headless->memoryStore(); }
    // The volumes the device was asked for, of one clip, in order.
    std::vector<float> playedVolumes(const std::string& clip) {
        std::vector<float> volumes;
        for (const auto& p : headless->audio().played()) {
            if (p.clip == clip) {
                volumes.push_back(p.volume);
            }
        }
        return volumes;
    }
};

// The text belongs to the value before the step: 100 reads "100 %" and steps to 85. The values go
// round, so 70 leads back to 100, and ShakeAndFlash counts down from 2 and goes from 0 to 2 again.
TEST(PlayerOptionsTest, ButtonsStepThroughTheirValuesAndShowWords) {
    struct Case {
        PlayerOption option;
        int from, next;
        const char* text;
    } const cases[] = {
        {PlayerOption::GameSpeed, 100, 85, "100 %"},
        {PlayerOption::GameSpeed, 85, 70, "85 %"},
        {PlayerOption::GameSpeed, 70, 100, "70 %"},
        {PlayerOption::ShakeAndFlash, 2, 1, "FULL"},
        {PlayerOption::ShakeAndFlash, 0, 2, "OFF"},
        {PlayerOption::FullScreen, 1, 0, "FULL SCREEN"},
        {PlayerOption::PixelScale, 0, 1, "WHOLE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(InfoOf(c.option).key) + " " + std::to_string(c.from));
        EXPECT_EQ(NextValue(c.option, c.from), c.next);
        EXPECT_EQ(ValueText(c.option, c.from), c.text);
    }
}

// The player's levels scale what the game asks of each sound; the game's own volumes stay.
TEST_F(OptionsScreenTest, LevelsScaleTheGamesOwnVolumesOfEachSound) {
    struct Case {
        const char* what;
        // JSON values rather than ints, so that a case can hold a text where a number belongs;
        // null means that the key is not stored at all.
        nlohmann::json music, effects, mute;
        float musicLevel, effectLevel;
    } const cases[] = {
        {"nothing stored", nullptr, nullptr, nullptr, 1, 1},
        {"music 40, effects 50", 40, 50, 0, 0.4f, 0.5f},
        {"muted", 40, 50, 1, 0, 0},
        {"unusable values", "loud", 250, 3, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an empty store, or the levels of the case before would still be there
        // for a null entry.
        restart();
        for (const auto& [option, value] : {std::pair{PlayerOption::MusicVolume, c.music},
                                            {PlayerOption::EffectVolume, c.effects},
                                            {PlayerOption::Mute, c.mute}}) {
            if (!value.is_null()) {
                // Written raw and before the title opens, which lets unusable values through.
                // "loud", 250 and a mute of 3 must all act like the defaults, full volume and not
                // muted.
                store().setRaw(InfoOf(option).key, value);
            }
        }
        open("TitleScene");
        AudioManager& audio = *AudioManager::Instance();
        audio.PlaySoundEffect(SoundEffect::Bonus, 0.8f);
        audio.Play(0, true);
        // With effects at 50 the device gets 0.8 * 0.5 = 0.4, and with music at 40 it gets 0.5 *
        // 0.4 = 0.2. Comparing whole lists also requires that each clip was played exactly once.
        EXPECT_EQ(playedVolumes("Bonus"), std::vector<float>{0.8f * c.effectLevel});
        EXPECT_EQ(playedVolumes("music/Stage1"), std::vector<float>{0.5f * c.musicLevel});
        // The channel and the sound event keep the game's own numbers, 0.5 and 0.8, in every case,
        // even when muted: the player's level is applied on the way to the device and never
        // written back.
        EXPECT_FLOAT_EQ(audio.MusicChannel()->volume(), 0.5f) << "the game's volume is its own";
        EXPECT_FLOAT_EQ(eventsNamed("sound").back()["volume"].get<float>(), 0.8f);
    }
}

TEST_F(OptionsScreenTest, AChoiceIsKeptAndShownAtOnceAndBackReturnsWhereItCameFrom) {
    for (const char* from : {"TitleScene", "SettingScene"}) {
        SCOPED_TRACE(from);
        restart();
        // A text is no speed, so the label must fall back to the default of 100 %, while the valid
        // HitMarker beside it is still used.
        store().setRaw("GameSpeed", "fast");
        store().setInt("HitMarker", 1);
        openOptions(from);
        EXPECT_EQ(shown("Canvas/SpeedRow/SpeedButton/Label"), "100 %") << "the default";
        EXPECT_EQ(shown("Canvas/HitMarkerRow/HitMarkerButton/Label"), "ON");
        EXPECT_EQ(shown("Canvas/ShakeRow/ShakeButton/Label"), "FULL");

        click("SpeedButton");
        // Two clicks take the value from 2 over 1 to 0, which reads "OFF".
        click("ShakeButton");
        click("ShakeButton");
        EXPECT_EQ(shown("Canvas/SpeedRow/SpeedButton/Label"), "85 %");
        EXPECT_EQ(shown("Canvas/ShakeRow/ShakeButton/Label"), "OFF");
        // The fallback of -1 tells a key that was never saved from a saved 0, which is a real
        // value here.
        EXPECT_EQ(store().saved().value("GameSpeed", -1), 85);
        EXPECT_EQ(store().saved().value("ShakeAndFlash", -1), 0);
        EXPECT_EQ(store().saved().value("HitMarker", -1), 1) << "another key is kept";

        engine().input().requestBack();
        EXPECT_GT(framesUntilScene(from, 120), 0);
    }
}

// A drag along the effects slider sets the level as it goes, lets the last level be heard,
// and is one save once the finger lifts.
TEST_F(OptionsScreenTest, TheEffectSliderSoundsASampleAndSavesWhenTheDragEnds) {
    openOptions();
    const engine::Vec2 c = *engine().ui().screenCentreOf(scene(), "EffectSlider");
    // Half the track's length in screen pixels, 40 parts of a screen 128 parts wide. The drag
    // below goes 0.6 of it to the left of the centre, from 50 % to about 20 %, hence the bounds of
    // 5 and 30.
    const float halfTrack = static_cast<float>(engine().display().screenWidth()) * 40 / 128;
    const int savesBefore = store().saveCount();
    // The press gets a frame of its own at the centre, so that the next position counts as a drag
    // and not as a new touch.
    headless->setPointer(true, c);
    headless->frames(1);
    headless->setPointer(true, {c.x - halfTrack * 0.6f, c.y});
    headless->frames(1);
    // The level can already be read from the store during the drag while the save count stands
    // still: setting a value and saving it are separate steps.
    const int level = ReadOption(store(), PlayerOption::EffectVolume);
    EXPECT_GT(level, 5);
    EXPECT_LT(level, 30);
    EXPECT_EQ(store().saveCount(), savesBefore) << "no save while the finger is down";
    EXPECT_EQ(shown("Canvas/EffectSliderLabel"), "Effects " + std::to_string(level) + " %");
    headless->setPointer(false, {c.x - halfTrack * 0.6f, c.y});
    // Some time has to pass after the finger lifts before the sample and the save are checked.
    // More than one sample may sound along the way, so the last one is compared, as a level of 20
    // gives 0.2.
    headless->runFor(0.3);
    ASSERT_FALSE(playedVolumes("Item").empty());
    EXPECT_FLOAT_EQ(playedVolumes("Item").back(), static_cast<float>(level) / 100);
    EXPECT_EQ(store().saveCount(), savesBefore + 1);
    EXPECT_EQ(store().saved().value("EffectVolume", -1), level);
}

TEST_F(OptionsScreenTest, ScreenChoicesShowOnlyInADesktopWindowAndApplyAtOnce) {
    openOptions();
    EXPECT_FALSE(object("Canvas/FullScreenRow").activeInHierarchy()) << "not a desktop";
    restart();
    // Has to follow the restart and come before the screen opens, as the rows are shown or hidden
    // by it.
    engine().display().setDesktop(true);
    openOptions();
    ASSERT_TRUE(object("Canvas/PixelScaleRow").activeInHierarchy());
    click("PixelScaleButton");
    EXPECT_EQ(engine().display().pixelScale(), engine::PixelScale::Fill);
    click("FullScreenButton");
    EXPECT_TRUE(engine().display().fullScreen());
    EXPECT_EQ(store().saved().value("FullScreen", -1), 1);
}

// The assist slows how fast the steps come, never the steps: the same play, frame by frame.
TEST_F(OptionsScreenTest, GameSpeedSetsThePaceOfAGameOnlyAndLeavesItsFramesAlone) {
    std::vector<std::string> runs;
    for (const int speed : {100, 70}) {
        restart();
        store().setInt("GameSpeed", speed);
        open("GameScene");
        // The stored percentage becomes a factor, so 70 gives a pace of 0.7.
        EXPECT_FLOAT_EQ(engine().pace(), static_cast<float>(speed) / 100);
        // Past the take-off into the first waves.
        headless->frames(1800);
        // The log is taken before the title opens, so that its events stay out of the comparison.
        // Both runs got the same number of frames, not the same length of time, which is why the
        // logs can be equal at different paces.
        std::string log;
        for (const auto& e : engine().events().recorded()) {
            log += e.dump() + "\n";
        }
        runs.push_back(log);
        open("TitleScene");
        EXPECT_FLOAT_EQ(engine().pace(), 1) << "the title runs at full speed";
    }
    // Guards the comparison below, which two nearly empty logs would pass as well.
    EXPECT_GT(std::count(runs[0].begin(), runs[0].end(), '\n'), 40);
    EXPECT_EQ(runs[0], runs[1]);

    for (const float pace : {1.0f, 0.85f, 0.7f}) {
        engine::FixedStep stepper;
        int steps = 0;
        for (int frame = 0; frame < 600; ++frame) {
            // Each round feeds in a shortened step of time, and whole steps come out as it adds
            // up: 600 rounds give about 510 steps at 0.85 and 420 at 0.7. The tolerance of one
            // allows for a remainder not yet used.
            steps += stepper.advance(engine::FixedStep::Step * pace);
        }
        EXPECT_NEAR(steps, 600 * pace, 1) << pace;
    }
}

TEST_F(OptionsScreenTest, TheHitPointShowsWhileFiringOnlyWhenChosen) {
    for (const int chosen : {0, 1}) {
        SCOPED_TRACE(chosen);
        restart();
        store().setInt("HitMarker", chosen);
        open("GameScene");
        // Until the take-off is over and the helicopter answers the player.
        headless->runFor(10);
        engine::Input::Sample firing;
        firing.fire = true;
        headless->setInput(firing);
        headless->frames(2);
        // HitPoint is a child of MuzzleFlash and cannot be active in the hierarchy without it.
        // This check shows that the helicopter is firing in both cases, so a hidden marker comes
        // from the option.
        EXPECT_TRUE(object("MainCamera/Player/MuzzleFlash").activeInHierarchy());
        EXPECT_EQ(object("MainCamera/Player/MuzzleFlash/HitPoint").activeInHierarchy(),
                  chosen == 1);
    }
}

} // namespace
} // namespace game::testing
