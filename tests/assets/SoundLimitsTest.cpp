// Every committed sound stays within the limits the mix needs: no clipping, effects short and
// balanced, stage tunes long enough and looping without a click after their lossy encoding.
#include "SoundMeasure.h"
#include "WavFile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

const std::filesystem::path Sounds = std::filesystem::path(SKYROTOR_SOURCE_DIR) / "content/sounds";

// One row for each sound: name is its path under the sounds folder without the extension, and a
// leading "music/" also chooses the format. All bounds are inclusive. Levels are in decibels below
// full scale, so the minimum is the more negative number.
struct Limit {
    std::string name;
    double minSeconds, maxSeconds;
    double minRmsDb, maxRmsDb;
    bool loops;
};

// GoogleTest accepts only letters, digits and underscores in a parameter's name, so "music/Stage1"
// becomes "music_Stage1". The results must stay unique within the suite.
std::string testName(const ::testing::TestParamInfo<Limit>& param) {
    std::string name = param.param.name;
    for (char& c : name)
        if (c == '/')
            c = '_';
    return name;
}

class SoundLimits : public ::testing::TestWithParam<Limit> {};

TEST_P(SoundLimits, WithinLimits) {
    const Limit& limit = GetParam();
    // Tunes are Ogg Vorbis, decoded here as the game's mixer decodes them; effects 16-bit WAV.
    const bool music = limit.name.rfind("music/", 0) == 0;
    const auto wav =
        soundcheck::readSound((Sounds / (limit.name + (music ? ".ogg" : ".wav"))).string());
    EXPECT_EQ(wav.sampleRate, 22050);
    EXPECT_EQ(wav.channels, 1);
    // Vorbis keeps no fixed sample width, so a tune is expected to report 0 bits.
    EXPECT_EQ(wav.bitsPerSample, music ? 0 : 16);
    const auto m = soundcheck::measure(wav.samples, wav.sampleRate);
    // A peak of -1 dB is an amplitude of about 0.89, and the comparison is strict, so a sound that
    // just reaches it fails.
    EXPECT_LT(m.peakDb, -1.0);
    EXPECT_GE(m.seconds, limit.minSeconds);
    EXPECT_LE(m.seconds, limit.maxSeconds);
    EXPECT_GE(m.rmsDb, limit.minRmsDb);
    EXPECT_LE(m.rmsDb, limit.maxRmsDb);
    if (limit.loops) {
        EXPECT_TRUE(soundcheck::joinsSeamlessly(m))
            << "join step " << m.joinStep << ", typical " << m.typicalStep;
    }
}

// Shot plays sixteen times a second at a quarter volume: it must stay short and quiet.
INSTANTIATE_TEST_SUITE_P(AllSounds, SoundLimits,
                         ::testing::Values(Limit{"Click", 0.02, 0.5, -24, -8, false},
                                           Limit{"Bonus", 0.05, 1.0, -24, -8, false},
                                           Limit{"Item", 0.1, 1.5, -24, -8, false},
                                           Limit{"Shot", 0.02, 0.12, -24, -12, false},
                                           Limit{"BossExplosion", 0.8, 4.0, -24, -8, false},
                                           Limit{"Explosion", 0.2, 2.0, -24, -8, false},
                                           Limit{"GroundExplosion", 0.2, 2.0, -24, -8, false},
                                           Limit{"Missile", 0.1, 1.5, -26, -8, false},
                                           Limit{"Start", 0.2, 2.5, -24, -8, false},
                                           Limit{"music/Stage1", 60, 120, -20, -10, true},
                                           Limit{"music/Stage2", 60, 120, -20, -10, true},
                                           Limit{"music/Ending", 20, 180, -20, -10, false}),
                         testName);

// The ramp climbs by 0.0005 a sample to 0.4995, so wrapping to its start is a drop nearly a
// thousand times the usual step.
TEST(SoundMeasure, FindsAClickAtTheWrap) {
    std::vector<double> ramp;
    for (int i = 0; i < 1000; ++i)
        ramp.push_back(i / 2000.0);
    EXPECT_FALSE(soundcheck::joinsSeamlessly(soundcheck::measure(ramp, 22050)));
}

// A square wave's RMS equals its peak, and an amplitude of 0.5 is 20 * log10(0.5) = -6.02 dB for
// both. 2205 samples at 22050 a second last 0.1 seconds.
TEST(SoundMeasure, PeakAndRmsOfAFullScaleSquare) {
    std::vector<double> square;
    for (int i = 0; i < 2205; ++i)
        square.push_back(i % 20 < 10 ? 0.5 : -0.5);
    const auto m = soundcheck::measure(square, 22050);
    EXPECT_NEAR(m.peakDb, -6.02, 0.01);
    EXPECT_NEAR(m.rmsDb, -6.02, 0.01);
    EXPECT_NEAR(m.seconds, 0.1, 1e-9);
    // The last index is 2204, and 2204 % 20 = 4 falls in the high half like index 0, so the wrap
    // has no step at all.
    EXPECT_TRUE(soundcheck::joinsSeamlessly(m));
}

} // namespace
