#include "engine/JsonFileStore.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class JsonFileStoreTest : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("skyrotor-store-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    void writeFile(const std::string& text) const {
        std::ofstream(folder_ / "store.json", std::ios::binary) << text;
    }
    static std::string readFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path folder_;
};

struct DamagedFile {
    const char* what;
    std::string text;
};

TEST_F(JsonFileStoreTest, DamagedFileIsKeptAsideAndDefaultsApply) {
    const std::vector<DamagedFile> cases{
        {"corrupt", "{\"HighScore\": 12,, }"},
        {"truncated", "{\"HighScore\": 1200, \"PlayerMove"},
        {"empty", ""},
        {"blank", " \n\t"},
        {"not an object", "[1, 2, 3]"},
        {"binary", std::string("\x00\xff\x13", 3)},
        {"nested too deep", "{\"HighScore\": " + std::string(40, '[') + std::string(40, ']') + "}"},
        {"too large", "{\"HighScore\": 1" + std::string(2 << 20, ' ') + "}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(folder_ / "store.json.bad");
        writeFile(c.text);

        testing::internal::CaptureStderr();
        engine::JsonFileStore store(folder_);
        const std::string err = testing::internal::GetCapturedStderr();

        EXPECT_EQ(store.getInt("HighScore", 7), 7);
        EXPECT_FALSE(store.hasKey("HighScore"));
        EXPECT_FALSE(fs::exists(folder_ / "store.json"));
        EXPECT_EQ(readFile(folder_ / "store.json.bad"), c.text);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find((folder_ / "store.json").string()), std::string::npos) << err;
        EXPECT_NE(err.find("moved to store.json.bad"), std::string::npos) << err;
    }
}

// Each damaged file gets its own copy; past the last one only the oldest goes.
TEST_F(JsonFileStoreTest, SetAsideCopiesRotateInsteadOfOverwriting) {
    const int rounds = engine::JsonFileStore::SetAsideCopies + 2;
    for (int round = 0; round < rounds; ++round) {
        writeFile("broken " + std::to_string(round));
        testing::internal::CaptureStderr();
        engine::JsonFileStore store(folder_);
        testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(readFile(folder_ / "store.json.bad"), "broken " + std::to_string(rounds - 1));
    for (int i = 1; i < engine::JsonFileStore::SetAsideCopies; ++i) {
        EXPECT_EQ(readFile(folder_ / ("store.json.bad." + std::to_string(i))),
                  "broken " + std::to_string(rounds - 1 - i));
    }
    EXPECT_FALSE(fs::exists(
        folder_ / ("store.json.bad." + std::to_string(engine::JsonFileStore::SetAsideCopies))));
}

// When the damaged file cannot be moved aside, nothing claims it was, and no save replaces it.
TEST_F(JsonFileStoreTest, FailedMoveAsideSaysSoAndKeepsTheFile) {
    const int last = engine::JsonFileStore::SetAsideCopies - 1;
    // The oldest copy's name is taken by a folder that cannot be removed, so rotation stops.
    fs::create_directories(folder_ / ("store.json.bad." + std::to_string(last)) / "keep");
    std::ofstream(folder_ / ("store.json.bad." + std::to_string(last - 1))) << "old";
    writeFile("{broken");

    testing::internal::CaptureStderr();
    engine::JsonFileStore store(folder_);
    store.setInt("HighScore", 5);
    store.save();
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(err.find("moved to"), std::string::npos) << err;
    EXPECT_NE(err.find("could not be moved aside"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
    EXPECT_EQ(readFile(folder_ / "store.json"), "{broken");
}

// One value of the wrong kind costs only itself: the other keys are used, and the value is
// still in the file after the next save.
TEST_F(JsonFileStoreTest, WrongTypedKeyIsIgnoredAndTheRestKept) {
    writeFile(R"({"HighScoreEasy": 90000, "HighScoreHard": "lots\u001b[2J", "Adjust": 2.5})");
    testing::internal::CaptureStderr();
    engine::JsonFileStore store(folder_);
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(store.getInt("HighScoreEasy", 0), 90000);
    EXPECT_EQ(store.getInt("HighScoreHard", 68000), 68000);
    EXPECT_EQ(store.getFloat("Adjust", 5), 2.5f);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("HighScoreHard"), std::string::npos) << err;
    EXPECT_EQ(err.find('\x1b'), std::string::npos) << "escape byte echoed: " << err;
    EXPECT_FALSE(fs::exists(folder_ / "store.json.bad"));

    store.setInt("HighScoreEasy", 95000);
    store.save();
    const auto saved = nlohmann::json::parse(readFile(folder_ / "store.json"));
    EXPECT_EQ(saved["HighScoreHard"], "lots\u001b[2J");
    EXPECT_EQ(saved["HighScoreEasy"], 95000);
}

struct UnusableValue {
    const char* text;
    bool asInt;
};

// Numbers that do not fit what the reader asks for give the fallback with one line, once,
// instead of wrapping or turning into infinity.
TEST_F(JsonFileStoreTest, ValuesOutsideTheirRangeGiveTheFallback) {
    const std::vector<UnusableValue> cases{
        {"1e300", true},  {"2147483648", true}, {"18446744073709551615", true},
        {"-1", true},     {"2.5", true},        {"1e300", false},
        {"-1e39", false}, {"10.5", false},      {"-0.5", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.asInt ? " as int" : " as float"));
        writeFile(std::string("{\"Key\": ") + c.text + "}");
        testing::internal::CaptureStderr();
        engine::JsonFileStore store(folder_);
        const bool fallback = c.asInt ? store.getInt("Key", 7, 0, INT_MAX) == 7
                                      : store.getFloat("Key", 5, 0, 10) == 5;
        store.getInt("Key", 7, 0, INT_MAX);
        store.getFloat("Key", 5, 0, 10);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(fallback);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
    writeFile(R"({"Int": 2147483647, "Zero": 0, "Float": 10, "Whole": 3.0})");
    engine::JsonFileStore store(folder_);
    EXPECT_EQ(store.getInt("Int", 7, 0, INT_MAX), INT_MAX);
    EXPECT_EQ(store.getInt("Zero", 7, 0, INT_MAX), 0);
    EXPECT_EQ(store.getInt("Whole", 7, 0, INT_MAX), 3);
    EXPECT_EQ(store.getFloat("Float", 5, 0, 10), 10.0f);
}

// A FIFO, a device or a folder where the file should be is refused at once, and never
// replaced by a save.
TEST_F(JsonFileStoreTest, OnlyARegularFileIsRead) {
    ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
    fs::create_directory(folder_ / "folder");
    for (const fs::path& target : {folder_ / "fifo", fs::path("/dev/zero"), folder_ / "folder"}) {
        SCOPED_TRACE(target.string());
        fs::remove(folder_ / "store.json");
        fs::create_symlink(target, folder_ / "store.json");

        testing::internal::CaptureStderr();
        engine::JsonFileStore store(folder_);
        store.setInt("HighScore", 5);
        store.save();
        const std::string err = testing::internal::GetCapturedStderr();

        EXPECT_EQ(store.getInt("HighScore", 0), 5);
        EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
        EXPECT_NE(err.find("not saved"), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
        EXPECT_FALSE(fs::is_regular_file(target));
        EXPECT_TRUE(fs::is_symlink(folder_ / "store.json"));
    }
}

// A link is followed: the file it names is read and replaced, and the link stays a link. A
// link to nothing says so, and the first save creates the file it names.
TEST_F(JsonFileStoreTest, SymbolicLinkIsFollowed) {
    fs::create_directory(folder_ / "elsewhere");
    std::ofstream(folder_ / "elsewhere" / "mine.json") << R"({"HighScore": 5})";
    fs::create_symlink("elsewhere/mine.json", folder_ / "store.json");
    {
        engine::JsonFileStore store(folder_);
        EXPECT_EQ(store.getInt("HighScore", 0), 5);
        store.setInt("HighScore", 6);
        store.save();
    }
    EXPECT_TRUE(fs::is_symlink(folder_ / "store.json"));
    EXPECT_EQ(engine::JsonFileStore(folder_).getInt("HighScore", 0), 6);

    fs::remove(folder_ / "elsewhere" / "mine.json");
    testing::internal::CaptureStderr();
    engine::JsonFileStore store(folder_);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("does not exist"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    store.setInt("HighScore", 7);
    store.save();
    EXPECT_EQ(engine::JsonFileStore(folder_).getInt("HighScore", 0), 7);
    EXPECT_TRUE(fs::is_symlink(folder_ / "store.json"));
}

TEST_F(JsonFileStoreTest, SavedValuesComeBackInANewStore) {
    {
        engine::JsonFileStore store(folder_ / "fresh" / "folder");
        store.setInt("HighScore", 123456);
        store.setFloat("PlayerMoveSpeedAdjust", 0.1f);
        store.setFloat("Volume", 0.75f);
        store.save();
    }
    engine::JsonFileStore again(folder_ / "fresh" / "folder");
    EXPECT_EQ(again.getInt("HighScore", 0), 123456);
    EXPECT_EQ(again.getFloat("PlayerMoveSpeedAdjust", 5), 0.1f);
    EXPECT_EQ(again.getFloat("Volume", 0), 0.75f);
    EXPECT_EQ(again.getInt("Missing", -3), -3);
    EXPECT_FALSE(fs::exists(folder_ / "fresh" / "folder" / "store.json.tmp"));
}

TEST_F(JsonFileStoreTest, WritesStayInMemoryUntilSave) {
    writeFile("{\"HighScore\": 5}");
    engine::JsonFileStore store(folder_);
    store.setInt("HighScore", 9);
    EXPECT_EQ(store.getInt("HighScore", 0), 9);
    EXPECT_EQ(engine::JsonFileStore(folder_).getInt("HighScore", 0), 5);
}

TEST_F(JsonFileStoreTest, SaveThatCannotWriteKeepsThePreviousFile) {
    writeFile("{\"HighScore\": 5}");
    engine::JsonFileStore store(folder_);
    // A directory where the temporary file would go makes the write fail.
    fs::create_directory(folder_ / "store.json.tmp");
    store.setInt("HighScore", 9);

    testing::internal::CaptureStderr();
    store.save();
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(engine::JsonFileStore(folder_).getInt("HighScore", 0), 5);
}

// A child saves two keys that always hold the same number, over and over, and is killed at a
// different moment each round: the file left behind must be whole, one save or another.
TEST_F(JsonFileStoreTest, SaveKilledAtAnyMomentLeavesAWholeFile) {
    writeFile("{\"First\": -1, \"Second\": -1}");
    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::JsonFileStore store(folder_);
            for (int i = 0;; ++i) {
                store.setInt("First", i);
                store.setInt("Second", i);
                // Enough padding that a save takes several writes.
                store.setInt("Padding" + std::to_string(i % 200), i);
                store.save();
            }
        }
        volatile long spin = 0;
        while (spin < 20000L * round) {
            spin = spin + 1;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        testing::internal::CaptureStderr();
        engine::JsonFileStore store(folder_);
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(err.empty()) << "round " << round << ": " << err;
        ASSERT_FALSE(fs::exists(folder_ / "store.json.bad"));
        EXPECT_EQ(store.getInt("First", -2), store.getInt("Second", -3)) << "round " << round;
    }
}

} // namespace
