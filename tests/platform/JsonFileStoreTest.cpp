/*
 * Tests the key and value store that keeps its data in store.json inside a given folder. Each test
 * gets an empty folder of its own, writes a file by hand or through a store, and then opens a
 * store to see what survived. Loading happens in the constructor and writing in save(), so opening
 * a second store on the same folder shows what is really on disk. The cases cover damaged files,
 * round trips, a save that fails and a save killed half way.
 */
#include "engine/JsonFileStore.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class JsonFileStoreTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep test processes that run side by side out of each
        // other's folders.
        folder_ = fs::temp_directory_path() /
                  ("skyrotor-store-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a crashed run with the same process id may have left behind.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    void writeFile(const std::string& text) const {
        // Binary mode keeps the bytes exactly as given. The temporary stream closes at the end of
        // the statement, so the text is on disk before a store opens it.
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
    // The truncated text still contains a complete HighScore of 1200, yet the default is expected:
    // a damaged file is dropped whole, not read as far as it goes. The binary case passes its
    // length because its first byte is zero and would otherwise end the string.
    const std::vector<DamagedFile> cases{
        {"corrupt", "{\"HighScore\": 12,, }"},
        {"truncated", "{\"HighScore\": 1200, \"PlayerMove"},
        {"empty", ""},
        {"blank", " \n\t"},
        {"not an object", "[1, 2, 3]"},
        {"a value that is not a number", "{\"HighScore\": \"lots\"}"},
        {"binary", std::string("\x00\xff\x13", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the file set aside in the previous round could hide that this round set
        // nothing aside.
        fs::remove(folder_ / "store.json.bad");
        writeFile(c.text);

        testing::internal::CaptureStderr();
        engine::JsonFileStore store(folder_);
        const std::string err = testing::internal::GetCapturedStderr();

        EXPECT_EQ(store.getInt("HighScore", 7), 7);
        EXPECT_FALSE(store.hasKey("HighScore"));
        EXPECT_FALSE(fs::exists(folder_ / "store.json"));
        EXPECT_EQ(readFile(folder_ / "store.json.bad"), c.text);
        // One newline means one line of warning for each damaged file, and it must name the path.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find((folder_ / "store.json").string()), std::string::npos) << err;
    }
}

TEST_F(JsonFileStoreTest, SavedValuesComeBackInANewStore) {
    {
        // Neither of the two nested folders exists yet, so the store has to create them.
        engine::JsonFileStore store(folder_ / "fresh" / "folder");
        store.setInt("HighScore", 123456);
        store.setFloat("PlayerMoveSpeedAdjust", 0.1f);
        store.setFloat("Volume", 0.75f);
        store.save();
    }
    engine::JsonFileStore again(folder_ / "fresh" / "folder");
    EXPECT_EQ(again.getInt("HighScore", 0), 123456);
    // Compared exactly on purpose: 0.1f has no finite binary form, so it comes back equal only if
    // enough digits were written. The defaults differ from the saved values, so falling back to
    // them would fail.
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
    // A second store sees the 5 on disk while the first already answers 9.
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

    // A failed save reports itself in one line and does not throw, and the old 5 can still be
    // read.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(engine::JsonFileStore(folder_).getInt("HighScore", 0), 5);
}

// A child saves two keys that always hold the same number, over and over, and is killed at a
// different moment each round: the file left behind must be whole, one save or another.
TEST_F(JsonFileStoreTest, SaveKilledAtAnyMomentLeavesAWholeFile) {
    // A child killed before its first save leaves this file, whose two values already match.
    writeFile("{\"First\": -1, \"Second\": -1}");
    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::JsonFileStore store(folder_);
            // The loop has no exit, so the child never reaches the assertions or the teardown that
            // belong to the parent; only the kill ends it.
            for (int i = 0;; ++i) {
                store.setInt("First", i);
                store.setInt("Second", i);
                // Enough padding that a save takes several writes.
                store.setInt("Padding" + std::to_string(i % 200), i);
                store.save();
            }
        }
        // Volatile keeps the compiler from removing the empty wait. It grows by 20000 steps a
        // round, from none in round 0 to 780000 in round 39, which moves the kill along the
        // child's work.
        volatile long spin = 0;
        while (spin < 20000L * round) {
            spin = spin + 1;
        }
        ::kill(child, SIGKILL);
        // Waiting for the child makes sure that it has stopped writing before the file is opened,
        // and leaves no zombie process.
        int status = 0;
        ::waitpid(child, &status, 0);

        testing::internal::CaptureStderr();
        engine::JsonFileStore store(folder_);
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(err.empty()) << "round " << round << ": " << err;
        ASSERT_FALSE(fs::exists(folder_ / "store.json.bad"));
        // The two defaults differ, so a file that lost both keys fails here instead of comparing
        // equal.
        EXPECT_EQ(store.getInt("First", -2), store.getInt("Second", -3)) << "round " << round;
    }
}

} // namespace
