#include "engine/JsonFileStore.h"

#include "engine/AtomicFile.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <sys/resource.h>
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

// Holds the process to the descriptors it has open, so that the next open fails with "too many
// open files", as it would for a player whose system has none left.
class NoFreeDescriptors {
  public:
    NoFreeDescriptors() {
        warmUpTypeChecks();
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        const int lowestFree = ::open("/dev/null", O_RDONLY);
        ::close(lowestFree);
        rlimit tight = saved_;
        tight.rlim_cur = static_cast<rlim_t>(lowestFree);
        ::setrlimit(RLIMIT_NOFILE, &tight);
    }
    ~NoFreeDescriptors() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
    NoFreeDescriptors(const NoFreeDescriptors&) = delete;
    NoFreeDescriptors& operator=(const NoFreeDescriptors&) = delete;

  private:
    // Clang's undefined-behaviour checks open a pipe the first time they meet a class with
    // virtual functions, and report a fault when none opens: a save and a read while
    // descriptors are still free let them meet every such class of the store beforehand.
    static void warmUpTypeChecks() {
        const fs::path scratch =
            fs::temp_directory_path() / ("skyrotor-store-warm-up-" + std::to_string(::getpid()));
        fs::create_directories(scratch);
        {
            engine::JsonFileStore store(scratch);
            store.setInt("HighScore", 1);
            store.save();
        }
        engine::JsonFileStore(scratch).getInt("HighScore", 0);
        fs::remove_all(scratch);
    }

    rlimit saved_{};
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

// Each damaged file gets its own copy; past the last one only the oldest goes, with a line.
TEST_F(JsonFileStoreTest, SetAsideCopiesRotateInsteadOfOverwriting) {
    const int rounds = engine::JsonFileStore::SetAsideCopies + 2;
    const std::string oldest =
        "store.json.bad." + std::to_string(engine::JsonFileStore::SetAsideCopies - 1);
    for (int round = 0; round < rounds; ++round) {
        writeFile("broken " + std::to_string(round));
        testing::internal::CaptureStderr();
        engine::JsonFileStore store(folder_);
        const std::string err = testing::internal::GetCapturedStderr();
        const bool full = round >= engine::JsonFileStore::SetAsideCopies;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), full ? 2 : 1) << err;
        EXPECT_EQ(err.find((folder_ / oldest).string() +
                           ": the oldest of 5 set-aside copies, dropped to make room for a newer "
                           "one\n") != std::string::npos,
                  full)
            << err;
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
    for (int i = 0; i < last; ++i) {
        std::ofstream(folder_ / (i == 0 ? "store.json.bad" : "store.json.bad." + std::to_string(i)))
            << "old";
    }
    // Every name is taken, and the oldest by a folder that cannot be removed.
    fs::create_directories(folder_ / ("store.json.bad." + std::to_string(last)) / "keep");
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
    EXPECT_EQ(readFile(folder_ / "store.json.bad.3"), "old");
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

// A number no double holds is well-formed JSON: it costs only its key, and every value the game
// did not set goes back into the file exactly as it was written.
TEST_F(JsonFileStoreTest, ANumberTooLargeToReadCostsOnlyItsKeyAndEveryValueStaysAsWritten) {
    writeFile(R"({"HighScoreEasy": 1e400, "HighScoreHard": 1e32, "Adjust": 2.50,
                 "HighScoreNormal": 90000})");
    testing::internal::CaptureStderr();
    engine::JsonFileStore store(folder_);
    EXPECT_EQ(store.getInt("HighScoreEasy", 68000, 0, INT_MAX), 68000);
    EXPECT_EQ(store.getInt("HighScoreHard", 68000, 0, INT_MAX), 68000);
    EXPECT_EQ(store.getFloat("Adjust", 5, 0, 10), 2.5f);
    EXPECT_EQ(store.getInt("HighScoreNormal", 68000, 0, INT_MAX), 90000);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
    EXPECT_NE(err.find(R"(key "HighScoreEasy" holds 1e400, a number out of range; ignored)"),
              std::string::npos)
        << err;
    EXPECT_EQ(err.find("not valid JSON"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(folder_ / "store.json.bad"));

    store.setInt("HighScoreNormal", 95000);
    store.save();
    EXPECT_EQ(readFile(folder_ / "store.json"), "{\n"
                                                "  \"Adjust\": 2.50,\n"
                                                "  \"HighScoreEasy\": 1e400,\n"
                                                "  \"HighScoreHard\": 1e32,\n"
                                                "  \"HighScoreNormal\": 95000\n"
                                                "}\n");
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
    for (const auto& entry : fs::directory_iterator(folder_ / "fresh" / "folder")) {
        EXPECT_EQ(entry.path().filename(), "store.json");
    }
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
    std::optional<engine::JsonFileStore> store(folder_);
    store->setInt("HighScore", 9);

    testing::internal::CaptureStderr();
    {
        const NoFreeDescriptors full;
        store->save();
    }
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("Too many open files; the previous file is kept"), std::string::npos) << err;
    store.reset();
    EXPECT_EQ(engine::JsonFileStore(folder_).getInt("HighScore", 0), 5);
}

// A store that cannot be opened is not a damaged one: the scores in it stay where they are,
// whole, for the next run that can read them, and nothing saves over them.
TEST_F(JsonFileStoreTest, AStoreThatCannotBeOpenedIsNeitherMovedNorSavedOver) {
    const std::string scores = R"({"HighScoreEasy": 90000})";
    struct Way {
        const char* what;
        std::function<void()> make;
    };
    std::vector<Way> ways{{"too many open files", [] {}}};
    // The superuser reads whatever the permissions say.
    if (::geteuid() != 0) {
        ways.push_back({"permission denied",
                        [this] { fs::permissions(folder_ / "store.json", fs::perms::none); }});
    }
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        fs::remove(folder_ / "store.json");
        writeFile(scores);
        way.make();
        testing::internal::CaptureStderr();
        {
            std::optional<engine::JsonFileStore> store;
            if (std::string(way.what) == "too many open files") {
                const NoFreeDescriptors full;
                store.emplace(folder_);
            } else {
                store.emplace(folder_);
            }
            EXPECT_EQ(store->getInt("HighScoreEasy", 68000, 0, INT_MAX), 68000);
            store->setInt("HighScoreEasy", 70000);
            store->save();
        }
        const std::string err = testing::internal::GetCapturedStderr();
        fs::permissions(folder_ / "store.json", fs::perms::owner_all);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
        EXPECT_NE(err.find((folder_ / "store.json").string() + ": cannot be opened: "),
                  std::string::npos)
            << err;
        EXPECT_NE(
            err.find("; using the defaults in memory, and it is neither moved nor saved over"),
            std::string::npos)
            << err;
        EXPECT_NE(err.find("not saved"), std::string::npos) << err;
        EXPECT_EQ(readFile(folder_ / "store.json"), scores);
        EXPECT_FALSE(fs::exists(folder_ / "store.json.bad"));
    }
}

// One game holds the folder: a second one on it is told, reads the scores, and neither saves
// over the first's file nor moves it.
TEST_F(JsonFileStoreTest, ASecondInstanceIsToldAndLeavesTheFileToTheFirst) {
    writeFile(R"({"HighScore": 5})");
    {
        engine::JsonFileStore first(folder_);
        testing::internal::CaptureStderr();
        {
            engine::JsonFileStore second(folder_);
            EXPECT_EQ(second.getInt("HighScore", 0), 5);
            second.setInt("HighScore", 1);
            second.save();
        }
        first.setInt("HighScore", 6);
        first.save();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
        EXPECT_NE(err.find((folder_ / "store.json").string() +
                           ": in use by another running skyrotor; this one reads it and keeps "
                           "its own changes in memory"),
                  std::string::npos)
            << err;
        EXPECT_NE(err.find("not saved, since it is in use by another running skyrotor"),
                  std::string::npos)
            << err;
        EXPECT_EQ(nlohmann::json::parse(readFile(folder_ / "store.json"))["HighScore"], 6);

        // Even a damaged file is left to the game that holds it.
        writeFile("{broken");
        testing::internal::CaptureStderr();
        engine::JsonFileStore(folder_).save();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(readFile(folder_ / "store.json"), "{broken");
        EXPECT_FALSE(fs::exists(folder_ / "store.json.bad"));
    }
    // Once the first has gone the folder is free again.
    writeFile(R"({"HighScore": 6})");
    testing::internal::CaptureStderr();
    engine::JsonFileStore later(folder_);
    later.setInt("HighScore", 7);
    later.save();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(nlohmann::json::parse(readFile(folder_ / "store.json"))["HighScore"], 7);
}

// Two processes replacing one file at once (two stores on one folder where locks do not
// work, or replays) each use a temporary of their own: neither removes the other's.
TEST_F(JsonFileStoreTest, TwoProcessesReplacingOneFileNeverTakeEachOthersTemporary) {
    const fs::path file = folder_ / "shared.json";
    std::vector<pid_t> children;
    for (int child = 0; child < 2; ++child) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int round = 0; round < 100; ++round) {
                std::string error;
                if (!engine::replaceFileAtomically(file, std::string(4000, child == 0 ? 'a' : 'b'),
                                                   error)) {
                    std::fprintf(stderr, "%s\n", error.c_str());
                    ::_exit(1);
                }
            }
            ::_exit(0);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    const std::string last = readFile(file);
    EXPECT_TRUE(last == std::string(4000, 'a') || last == std::string(4000, 'b'));
    for (const auto& entry : fs::directory_iterator(folder_)) {
        EXPECT_EQ(entry.path().filename(), "shared.json");
    }
}

// What saves cut short left beside the file goes when a game takes the folder; nothing else.
TEST_F(JsonFileStoreTest, LeftoverTemporariesGoAndNothingElse) {
    for (const char* name :
         {"store.json.tmp", "store.json.tmp-4242-7", "store.json.tmpl", "other.json.tmp-1-1"}) {
        std::ofstream(folder_ / name) << "x";
    }
    engine::JsonFileStore store(folder_);
    EXPECT_FALSE(fs::exists(folder_ / "store.json.tmp"));
    EXPECT_FALSE(fs::exists(folder_ / "store.json.tmp-4242-7"));
    EXPECT_TRUE(fs::exists(folder_ / "store.json.tmpl"));
    EXPECT_TRUE(fs::exists(folder_ / "other.json.tmp-1-1"));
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
        for (const auto& entry : fs::directory_iterator(folder_)) {
            EXPECT_FALSE(engine::isTemporaryOf(entry.path(), folder_ / "store.json"))
                << entry.path();
        }
    }
}

} // namespace
