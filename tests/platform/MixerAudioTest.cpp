#include "engine/sdl/MixerAudio.h"

#include "engine/Content.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Lane = engine::AudioDevice::Lane;

// SDL's dummy driver mixes in real time without a sound card, so channels behave as they do
// with one; a long clip keeps every voice sounding for the few milliseconds the test takes.
class MixerAudioTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    engine::SoundClip longClip{"Stage1", SKYROTOR_SOURCE_DIR "/content/sounds/music/Stage1.wav", 0};
};

TEST_F(MixerAudioTest, MusicStartsWhateverTheEffectsAndEffectsNeverCutEachOtherOff) {
    engine::MixerAudio audio;
    constexpr int EffectChannels = engine::MixerAudio::Channels - engine::MixerAudio::MusicChannels;
    std::vector<engine::AudioDevice::Voice> effects;
    for (int i = 0; i < EffectChannels; ++i) {
        effects.push_back(audio.play(longClip, 1, false, Lane::Effect));
        ASSERT_NE(effects.back(), 0u) << "effect " << i;
    }
    // One more effect than there are channels is dropped; none that sounds is cut off for it.
    EXPECT_EQ(audio.play(longClip, 1, false, Lane::Effect), 0u);
    const auto music = audio.play(longClip, 1, true, Lane::Music);
    EXPECT_NE(music, 0u);
    EXPECT_TRUE(audio.playing(music));
    for (const auto voice : effects) {
        EXPECT_TRUE(audio.playing(voice));
    }
    // The next track takes the other music channel; the one after that the oldest.
    const auto next = audio.play(longClip, 1, true, Lane::Music);
    EXPECT_TRUE(audio.playing(music));
    EXPECT_TRUE(audio.playing(next));
    const auto third = audio.play(longClip, 1, true, Lane::Music);
    EXPECT_FALSE(audio.playing(music));
    EXPECT_TRUE(audio.playing(next));
    EXPECT_TRUE(audio.playing(third));
}

} // namespace
