#include "replay/ReplayFile.h"

#include "app/ReplayFiles.h"
#include "replay/Fnv1a.h"

#include <gtest/gtest.h>

namespace {

replay::Replay sample() {
    replay::Replay r;
    r.gameVersion = "1.2.3";
    r.contentFingerprint = 0x1234567890ABCDEFull;
    r.seed = 99;
    r.difficulty = 2;
    r.steeringSensitivity = 7.5f;
    r.highScores = {68000, 120000, 3};
    r.scene = "GameScene";
    r.stage = "airtest";
    r.invincible = true;
    r.clock = {500, 0.016f, 0.017f, 8.25, 9.5, 0};
    r.inputBefore = {true, {10, 20}, false};
    const replay::ReplayFrame still{1.0f / 60, 1280, 2280, {true, {640, 300}, false}};
    r.frames.assign(400, still);
    for (int i = 0; i < 50; ++i) {
        r.frames.push_back(
            {1.0f / 60, 1280, 2280, {true, {640.0f + static_cast<float>(i), 300.5f}, false}});
    }
    r.frames.push_back({0.02f, 720, 1280, {false, {1, 2}, true}});
    r.frames.push_back({0.02f, 720, 1280, {false, {1, 2}, false}});
    return r;
}

replay::ReplayParse parse(const std::vector<std::uint8_t>& bytes) {
    return replay::parseReplay(bytes);
}

// The bytes with their checksum made right again, as a careful forger would.
std::vector<std::uint8_t> resealed(std::vector<std::uint8_t> bytes) {
    bytes.resize(bytes.size() - 8);
    replay::Fnv1a sum;
    sum.add(bytes);
    for (int i = 0; i < 8; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(sum.value() >> (8 * i)));
    }
    return bytes;
}

TEST(ReplayFileTest, ReadsBackWhatItWroteAndStoresUnchangedFramesOnce) {
    const replay::Replay r = sample();
    const auto bytes = replay::encodeReplay(r);
    const auto parsed = parse(bytes);
    ASSERT_TRUE(parsed.replay) << parsed.error;
    EXPECT_EQ(*parsed.replay, r);
    // 400 still frames are one run; each moving one holds its position only.
    EXPECT_LT(bytes.size(), 200u + 50 * 10);
}

TEST(ReplayFileTest, EveryFlippedBitAndEveryCutIsRefused) {
    const auto bytes = replay::encodeReplay(sample());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            auto damaged = bytes;
            damaged[i] ^= static_cast<std::uint8_t>(1u << bit);
            const auto parsed = parse(damaged);
            ASSERT_FALSE(parsed.replay) << "byte " << i << " bit " << bit;
            ASSERT_FALSE(parsed.error.empty());
        }
    }
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        const auto parsed = parse({bytes.begin(), bytes.begin() + static_cast<long>(size)});
        ASSERT_FALSE(parsed.replay) << "cut at " << size;
    }
}

TEST(ReplayFileTest, EachFaultHasItsOwnLine) {
    const auto good = replay::encodeReplay(sample());
    auto otherFormat = good;
    otherFormat[8] = 9;
    auto trailing = good;
    trailing.insert(trailing.end() - 8, 0);
    // After the magic word, the format, the version text, the fingerprint and the seed.
    auto badDifficulty = good;
    badDifficulty[8 + 2 + 2 + 5 + 8 + 8] = 5;
    // One frame holding its flags, its step and its screen: the flags come 13 bytes before
    // the checksum.
    replay::Replay one = sample();
    one.frames = {{1.0f / 60, 1280, 2280, {true, {}, false}}};
    auto unknownInput = replay::encodeReplay(one);
    unknownInput[unknownInput.size() - 8 - 13] |= 0x80;
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string expected;
    };
    const std::vector<Case> cases{
        {{'h', 'e', 'l', 'l', 'o'}, "not a replay file"},
        {otherFormat, "replay format 9, this game reads format 1"},
        {{good.begin(), good.end() - 1}, "damaged or cut short"},
        {resealed(trailing), "bytes follow the last frame"},
        {resealed(badDifficulty), "values out of range"},
        {resealed(unknownInput), "input this version does not know"},
    };
    for (const auto& c : cases) {
        const auto parsed = parse(c.bytes);
        EXPECT_FALSE(parsed.replay);
        EXPECT_NE(parsed.error.find(c.expected), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    }
}

TEST(ReplayFileTest, AReplayOfAnotherVersionOrOtherContentDoesNotFit) {
    const replay::Replay r = sample();
    EXPECT_EQ(app::replayMismatch(r, {"1.2.3", r.contentFingerprint}), "");
    EXPECT_EQ(app::replayMismatch(r, {"1.2.4", r.contentFingerprint}),
              "recorded by skyrotor 1.2.3, this is 1.2.4");
    EXPECT_EQ(app::replayMismatch(r, {"1.2.3", r.contentFingerprint + 1}),
              "recorded on other content than this game's");
}

} // namespace
