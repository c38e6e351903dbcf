/*
 * Checks how the sound manager starts, fades and stops music on one channel and plays effects on
 * another. The scene's own music 0 is already playing when a test begins, so a test that needs
 * silence or another piece must stop it first. Fades advance with the game clock, while effects
 * are played at once.
 */
#include "sound/AudioManager.h"

#include "GameSceneFixture.h"
#include "engine/AudioChannel.h"
#include "engine/Content.h"

namespace game::testing {
namespace {

// The game scene's manager with its real clips; the scene starts music 0 on its first frame.
class AudioManagerTest : public GameSceneTest {
  protected:
    AudioManager& audio() { return *AudioManager::Instance(); }
    engine::AudioChannel& music() { return *audio().MusicChannel(); }
    const engine::SoundClip* clip(const char* name) { return engine().content().findSound(name); }
};

TEST_F(AudioManagerTest, PlayWhileMusicPlaysChangesNothing) {
    ASSERT_TRUE(music().isPlaying());
    music().setVolume(0.3f);
    audio().Play(2, false);
    // Still the clip of music 0: the request for music 2 altered neither clip, loop nor volume.
    EXPECT_EQ(music().clip, clip("music/Stage1"));
    EXPECT_TRUE(music().loop);
    EXPECT_FLOAT_EQ(music().volume(), 0.3f);
}

TEST_F(AudioManagerTest, AFadeTakesTenHalfSecondStepsThenStopsAndIgnoresASecondRequest) {
    audio().Stop();
    const double start = now();
    headless->runFor(0.5);
    // One step takes a tenth of the starting 0.5, leaving 0.45.
    EXPECT_NEAR(music().volume(), 0.45f, 1e-5);
    audio().Stop();
    audio().startSequence(audio().StopCoroutine());
    headless->runFor(4);
    // Nine steps after 4.5 s leave 0.5 - 9 * 0.05 = 0.05. Had either extra request started a
    // second fade, the volume would be lower by now.
    EXPECT_NEAR(music().volume(), 0.05f, 1e-5);
    EXPECT_TRUE(music().isPlaying());
    ASSERT_TRUE(runUntil([&] { return !music().isPlaying(); }, 1));
    EXPECT_NEAR(now() - start, 5, 2 * Frame);
    EXPECT_FALSE(audio().IsStopping());
    EXPECT_EQ(music().clip, clip("music/Stage1")) << "the clip is kept";

    audio().Play(1, true);
    EXPECT_EQ(music().clip, clip("music/Stage2"));
    // The fade left the channel silent, so Play has to restore the volume.
    EXPECT_FLOAT_EQ(music().volume(), 0.5f);
}

TEST_F(AudioManagerTest, AFadeWithNoMusicStillRunsItsStepsAndEnds) {
    music().stop();
    audio().Stop();
    // Just over the ten half-second steps.
    headless->runFor(5.1);
    EXPECT_FALSE(audio().IsStopping());
    EXPECT_EQ(eventsNamed("music").back()["action"], "stop");
}

TEST_F(AudioManagerTest, EffectsOverlapAtTheirVolumeAlsoWhileTheGameIsFrozen) {
    engine().clock().setTimeScale(0);
    audio().Stop();
    const std::size_t before = headless->audio().played().size();
    audio().PlaySoundEffect(SoundEffect::Click, 1);
    audio().PlaySoundEffect(SoundEffect::Shot, 0.25f);
    const auto& played = headless->audio().played();
    ASSERT_EQ(played.size(), before + 2);
    EXPECT_EQ(played[before].clip, "Click");
    EXPECT_EQ(played[before + 1].clip, "Shot");
    EXPECT_FLOAT_EQ(played[before + 1].volume, 0.25f);
    // The 0.25 applied to that one shot and was not left on the channel.
    EXPECT_FLOAT_EQ(audio().SoundEffectChannel()->volume(), 1);
    EXPECT_EQ(eventsNamed("sound").back()["effect"], "Shot");

    headless->frames(120);
    EXPECT_FLOAT_EQ(music().volume(), 0.5f) << "the fade waits for the clock";
}

} // namespace
} // namespace game::testing
