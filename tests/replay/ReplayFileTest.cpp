#include "replay/ReplayFile.h"

#include "app/ReplayFiles.h"
#include "engine/Registry.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <limits>

namespace {

replay::Replay sample() {
    replay::Replay r;
    r.gameVersion = "1.2.3";
    r.contentFingerprint = 0x1234567890ABCDEFull;
    r.seed = 99;
    r.difficulty = 2;
    r.practiceArea = 3;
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
    r.checks = {{0, 0xFEDCBA9876543210ull}, {180, 7}, {360, 0}};
    return r;
}

replay::ReplayParse parse(const std::vector<std::uint8_t>& bytes) {
    return replay::parseReplay(bytes);
}

// The bytes with their checksum made right again, as a careful forger would.
std::vector<std::uint8_t> resealed(std::vector<std::uint8_t> bytes) {
    replay::resealReplay(bytes);
    return bytes;
}

TEST(ReplayFileTest, ReadsBackWhatItWroteAndStoresUnchangedFramesOnce) {
    const replay::Replay r = sample();
    const auto bytes = replay::encodeReplay(r);
    const auto parsed = parse(bytes);
    ASSERT_TRUE(parsed.replay) << parsed.error;
    EXPECT_EQ(*parsed.replay, r);
    // 400 still frames are one run; each moving one holds its position only; a check is 12.
    EXPECT_LT(bytes.size(), 200u + 50 * 10 + 3 * 12);
}

// Format 1 had no practice area, formats 1 and 2 end with the frames; such files still play,
// with nothing to compare.
TEST(ReplayFileTest, OlderFormatsReadWithoutStateChecks) {
    replay::Replay r = sample();
    r.checks.clear();
    auto second = replay::encodeReplay(r);
    second[8] = 2;
    second.erase(second.end() - 8 - 4, second.end() - 8);
    auto first = second;
    first[8] = 1;
    // The practice area follows the magic word, the format, the version text, the fingerprint,
    // the seed and the difficulty.
    first.erase(first.begin() + 8 + 2 + 2 + 5 + 8 + 8 + 1);
    const auto parsed = parse(resealed(second));
    ASSERT_TRUE(parsed.replay) << parsed.error;
    EXPECT_EQ(*parsed.replay, r);
    r.practiceArea = 0;
    const auto parsedFirst = parse(resealed(first));
    ASSERT_TRUE(parsedFirst.replay) << parsedFirst.error;
    EXPECT_EQ(*parsedFirst.replay, r);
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
    // One frame holding its flags, its step and its screen, and no state checks: the flags
    // come 13 bytes before the check count.
    replay::Replay one = sample();
    one.frames = {{1.0f / 60, 1280, 2280, {true, {}, false}}};
    one.checks.clear();
    auto unknownInput = replay::encodeReplay(one);
    unknownInput[unknownInput.size() - 8 - 4 - 13] |= 0x80;
    const auto withChecks = [](std::vector<replay::StateCheck> checks) {
        replay::Replay r = sample();
        r.checks = std::move(checks);
        return replay::encodeReplay(r);
    };
    auto tooManyChecks = replay::encodeReplay(one);
    tooManyChecks[tooManyChecks.size() - 8 - 4] = 2;
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string expected;
    };
    const std::vector<Case> cases{
        {{'h', 'e', 'l', 'l', 'o'}, "not a replay file"},
        {otherFormat, "replay format 9, this game reads formats 1 to 3"},
        {{good.begin(), good.end() - 1}, "damaged or cut short"},
        {resealed(trailing), "bytes follow the last frame"},
        {resealed(badDifficulty), "values out of range"},
        {resealed(unknownInput), "input this version does not know"},
        {withChecks({{0, 1}, {0, 2}}), "a state check names a frame out of order"},
        {withChecks({{180, 1}, {0, 2}}), "a state check names a frame out of order"},
        {withChecks({{452, 1}}), "past the last"},
        {resealed(tooManyChecks), "more state checks than frames"},
    };
    for (const auto& c : cases) {
        const auto parsed = parse(c.bytes);
        EXPECT_FALSE(parsed.replay);
        EXPECT_NE(parsed.error.find(c.expected), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    }
}

// Values that would run the game past what it can do: a time scale that overflows an
// animation's frame index, a clock about to wrap, a day of frames from a few bytes.
TEST(ReplayFileTest, AStartOrAFrameCountBeyondWhatAGameReachesIsRefused) {
    const auto withClock = [](auto change) {
        replay::Replay r = sample();
        change(r.clock);
        return replay::encodeReplay(r);
    };
    using Snapshot = engine::Clock::Snapshot;
    const std::vector<std::vector<std::uint8_t>> outOfRange{
        withClock([](Snapshot& c) { c.timeScale = 3e38f; }),
        withClock([](Snapshot& c) { c.timeScale = 1.5f; }),
        withClock([](Snapshot& c) { c.timeScale = -1; }),
        withClock([](Snapshot& c) { c.delta = std::numeric_limits<float>::quiet_NaN(); }),
        withClock([](Snapshot& c) { c.unscaledDelta = 2; }),
        withClock([](Snapshot& c) { c.frame = ~std::uint64_t{0}; }),
        withClock([](Snapshot& c) { c.time = 1e300; }),
        withClock([](Snapshot& c) { c.unscaledTime = -1; }),
    };
    for (const auto& bytes : outOfRange) {
        const auto parsed = parse(bytes);
        EXPECT_FALSE(parsed.replay);
        EXPECT_EQ(parsed.error, "the start of the game holds values out of range");
    }
    EXPECT_TRUE(parse(withClock([](Snapshot& c) { c.timeScale = 0; })).replay);

    // One frame of a single run; the frame count stands before the run's count (one byte),
    // the frame (13) and the check count (4).
    replay::Replay one = sample();
    one.frames = {{1.0f / 60, 1280, 2280, {true, {}, false}}};
    one.checks.clear();
    auto bytes = replay::encodeReplay(one);
    const std::size_t countAt = bytes.size() - 8 - 4 - 13 - 1 - 4;
    for (const std::uint32_t count : {replay::MostReplayFrames + 1, 60u * 60u * 60u * 24u}) {
        for (int i = 0; i < 4; ++i) {
            bytes[countAt + static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(count >> (8 * i));
        }
        const auto parsed = parse(resealed(bytes));
        EXPECT_FALSE(parsed.replay);
        EXPECT_EQ(parsed.error, "holds " + std::to_string(count) +
                                    " frames, more than 648000 (three hours of play)");
    }
}

// A forged replay may name any scene or area; a run refuses it before building anything, its
// bytes escaped, as it refuses any other replay it cannot play (the callers exit with status 2).
TEST(ReplayFileTest, AReplayStartingInAnUnknownSceneStageOrAreaIsRefusedWithItsNameEscaped) {
    engine::Content content;
    // A game scene whose stage list holds three areas and the landing.
    engine::BehaviourClass gameManager;
    gameManager.name = "GameManager";
    engine::ObjectDescription manager;
    manager.components.push_back({&gameManager, {}, {{"_stagePrefabs", 4}}});
    content.scenes["GameScene"] = std::make_unique<engine::Template>();
    content.scenes["GameScene"]->root.children.push_back(manager);
    content.templates["airtest"] = std::make_unique<engine::Template>();
    const auto file = std::filesystem::path(::testing::TempDir()) / "unknown-scene.replay";
    const app::ReplayFit fit{"1.2.3", sample().contentFingerprint};
    const auto open = [&](const std::string& scene, const std::string& stage, int area = 3) {
        replay::Replay r = sample();
        r.scene = scene;
        r.stage = stage;
        r.practiceArea = area;
        std::string error;
        EXPECT_TRUE(app::saveReplay(file, r, error)) << error;
        const auto opened = app::openRunReplay(file, fit, content, error);
        EXPECT_EQ(opened.has_value(), error.empty());
        return error;
    };
    EXPECT_EQ(open("GameScene", "airtest"), "");
    EXPECT_EQ(open("\x1b[31mTitle", ""),
              file.string() + ": starts in the scene \"\\x1b[31mTitle\", which the content does "
                              "not hold");
    EXPECT_EQ(open("GameScene", "Stage\xff"),
              file.string() + ": starts at the stage \"Stage\\xff\", which the content does not "
                              "hold");
    EXPECT_EQ(open("GameScene", "", 4),
              file.string() + ": practises area 4, and the content has 3 areas");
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
