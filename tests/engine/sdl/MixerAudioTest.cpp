// SDL_mixer on its dummy driver: effects mix on channels, tunes stream one at a time, and a
// voice keeps control only of what it started.
#include "engine/sdl/MixerAudio.h"

#include "engine/Content.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

const std::string Sounds = std::string(SKYROTOR_SOURCE_DIR) + "/content/sounds/";

engine::SoundClip clip(const std::string& name, const std::string& file, bool music) {
    engine::SoundClip c;
    c.name = name;
    c.path = Sounds + file;
    c.music = music;
    return c;
}

class MixerAudioTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    engine::MixerAudio audio;
    const engine::SoundClip stage1 = clip("music/Stage1", "music/Stage1.ogg", true);
    const engine::SoundClip stage2 = clip("music/Stage2", "music/Stage2.ogg", true);
    const engine::SoundClip shot = clip("Shot", "Shot.wav", false);
};

TEST_F(MixerAudioTest, ATuneStreamsBesideEffects) {
    const auto tune = audio.play(stage1, 0.5f, true);
    const auto effect = audio.play(shot, 1, false);
    ASSERT_NE(tune, 0u);
    ASSERT_NE(effect, 0u);
    EXPECT_NE(tune, effect);
    EXPECT_TRUE(audio.playing(tune));
    audio.stop(effect);
    EXPECT_TRUE(audio.playing(tune));
    audio.stop(tune);
    EXPECT_FALSE(audio.playing(tune));
}

TEST_F(MixerAudioTest, ASecondTuneTakesTheStreamFromTheFirstsVoice) {
    const auto first = audio.play(stage1, 0.5f, true);
    const auto second = audio.play(stage2, 0.5f, true);
    ASSERT_NE(second, 0u);
    EXPECT_FALSE(audio.playing(first));
    // The first tune's owner stopping it, as a scene does when it ends, leaves the second alone.
    audio.stop(first);
    EXPECT_TRUE(audio.playing(second));
}

TEST_F(MixerAudioTest, AFileThatDoesNotLoadGivesNoVoice) {
    const auto missing = audio.play(clip("music/Gone", "music/Gone.ogg", true), 1, true);
    const auto broken = audio.play(clip("Gone", "Gone.wav", false), 1, false);
    EXPECT_EQ(missing, 0u);
    EXPECT_EQ(broken, 0u);
    EXPECT_FALSE(audio.playing(missing));
}

TEST_F(MixerAudioTest, EffectsNeverCutEachOtherOffAndATuneStartsWhateverTheySound) {
    // A long sound, so that every voice still sounds for the few milliseconds the test takes.
    const engine::SoundClip longEffect = clip("Long", "music/Stage1.ogg", false);
    std::vector<engine::AudioDevice::Voice> effects;
    for (int i = 0; i < engine::MixerAudio::Channels; ++i) {
        effects.push_back(audio.play(longEffect, 1, false));
        ASSERT_NE(effects.back(), 0u) << "effect " << i;
    }
    // One more effect than there are channels is dropped; none that sounds is cut off for it.
    EXPECT_EQ(audio.play(longEffect, 1, false), 0u);
    const auto tune = audio.play(stage1, 0.5f, true);
    EXPECT_TRUE(audio.playing(tune));
    for (const auto voice : effects) {
        EXPECT_TRUE(audio.playing(voice));
    }
}

} // namespace
