/*
 * Tests the table of best games on three levels: the ranking in memory, the reading and writing of
 * a JSON store file that may be damaged, and the entry a played game leaves behind. A table
 * belongs to one difficulty and is read from a store, given a record and written back; saving the
 * store is a separate step. The game scene tests end a game by game over or by the last area's
 * tally and then read the store, with the date fixed so that whole records can be compared.
 */
#include "session/Records.h"

#include "GameSceneFixture.h"
#include "engine/JsonFileStore.h"
#include "engine/ui/Button.h"
#include "game/PlayerOptions.h"
#include "session/Areas.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using Difficulty = GameManager::GameDifficulty;
using json = nlohmann::json;

constexpr engine::CalendarDate Christmas{2026, 12, 25};
// The tables read straight from a store, as a game of eight areas reads them.
constexpr int Areas = 8;

std::string_view gameSpeedKey() {
    return InfoOf(PlayerOption::GameSpeed).key;
}

// The three marks are, in order, cleared, continued and assisted.
Record game(int score, int area = 1) {
    return Record{score, Christmas, area, false, false, false};
}

std::vector<int> scoresOf(const RecordTable& table) {
    std::vector<int> scores;
    for (const Record& r : table.Entries()) {
        scores.push_back(r.score);
    }
    return scores;
}

TEST(RecordTable, KeepsTheBestFiveBestFirstWithTiesBelowTheEarlierGame) {
    RecordTable table;
    // The place counts from zero; no value means the game did not enter the table.
    struct Entry {
        int score;
        std::optional<std::size_t> place;
    };
    // After four games the table holds 900, 900, 700, 500. The 100 takes place 4, and the first
    // 300 takes that place from it. The second 300 only ties with the fifth and stays out, and 800
    // goes in at 2 and drops the 300.
    const std::vector<Entry> entries{
        {500, 0},
        {900, 0},
        {700, 1},
        {900, 1},
        {100, 4},
        {300, 4},
        // A tie with the fifth falls outside, as does nothing scored at all.
        {300, std::nullopt},
        {0, std::nullopt},
        {800, 2},
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Record r = game(entries[i].score);
        // The area serves as a game number, so the two 900s can be told apart: game index 1 gets
        // area 2 and index 3 gets area 4.
        r.area = static_cast<int>(i % 8) + 1;
        EXPECT_EQ(table.Enter(r), entries[i].place) << "game " << i;
    }
    EXPECT_EQ(scoresOf(table), (std::vector<int>{900, 900, 800, 700, 500}));
    // The first 900 was the second game, the other the fourth.
    EXPECT_EQ(table.Entries()[0].area, 2);
    EXPECT_EQ(table.Entries()[1].area, 4);
}

TEST(RecordTable, EachDifficultyHasItsOwnTableBesideItsHighScore) {
    engine::MemoryStore store;
    store.setInt("HighScoreHard", 150000);
    // Cleared and assisted are set opposite ways in the two difficulties, so marks swapped in
    // reading or writing would show up in the comparisons below.
    for (const auto& [difficulty, score] :
         {std::pair{Difficulty::Easy, 1000}, {Difficulty::Hard, 3000}}) {
        RecordTable table = RecordTable::Read(store, difficulty, Areas);
        Record r = game(score, 4);
        r.cleared = difficulty == Difficulty::Hard;
        r.continued = true;
        r.assisted = difficulty == Difficulty::Easy;
        table.Enter(r);
        table.Write(store, difficulty);
    }
    EXPECT_TRUE(RecordTable::Read(store, Difficulty::Normal, Areas).Entries().empty());
    const auto hard = RecordTable::Read(store, Difficulty::Hard, Areas).Entries();
    ASSERT_EQ(hard.size(), 1u);
    EXPECT_EQ(hard[0], (Record{3000, Christmas, 4, true, true, false}));
    // Compared as parsed JSON, so the order of the keys does not matter but their names, types and
    // the date's form do.
    EXPECT_EQ(store.values().at("RecordsEasy").at(0),
              json::parse(R"({"Score": 1000, "Date": "2026-12-25", "Area": 4, "Cleared": false,
                              "Continued": true, "Assisted": true})"));
    EXPECT_EQ(store.values().at("HighScoreHard"), 150000);
}

// Gives each test a folder of its own, named after the process and the test, so runs side by side
// do not share a store file.
class StoreFile : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("skyrotor-records-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left behind under the same name would bring its old store file into this test.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    void write(const std::string& text) const {
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before a store opens the file.
        std::ofstream(folder_ / "store.json", std::ios::binary) << text;
    }
    json saved() const {
        std::ifstream in(folder_ / "store.json", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return json::parse(s.str());
    }

    fs::path folder_;
};

// A table damaged on disk or by hand costs only what is damaged: the rest of the table, the
// high score and the other keys are used, one line says what and where, and what could not be
// used is still in the file after the next record is saved.
TEST_F(StoreFile, ADamagedTableKeepsWhatItCanAndLosesNothing) {
    const std::string good = R"({"Score": 5000, "Date": "2026-12-20", "Area": 2, "Cleared": false,
                                 "Continued": false, "Assisted": false})";
    // Usable is how many entries should survive the read; line is a piece of the message expected
    // for the damage.
    struct Case {
        const char* what;
        std::string table;
        std::size_t usable;
        const char* line;
    };
    // Messages number entries from one. Area nine fails because the tables are read for eight
    // areas, and with several damaged entries the one line describes the first and counts the
    // rest.
    const std::vector<Case> cases{
        // The store itself reports a value that is neither a number nor a table.
        {"not a list", R"("lots")", 0, "holds \"lots\", not a number"},
        {"an object for a list", R"({"Score": 5000})", 0, "not a list of records"},
        {"an entry that is a number", "[7, " + good + "]", 1, "entry 1 7: is not an object"},
        {"a score in words", R"([{"Score": "lots"}, )" + good + "]", 1, "Score is not a whole"},
        {"a negative score",
         R"([{"Score": -5, "Date": "2026-12-20", "Area": 2, "Cleared": false,
                                   "Continued": false, "Assisted": false}, )" +
             good + "]",
         1, "Score is not a whole number from 0"},
        {"area nine", "[" + good + R"(, {"Score": 900, "Date": "2026-12-20", "Area": 9,
                          "Cleared": false, "Continued": false, "Assisted": false}])",
         1, "entry 2"},
        {"a day that never was", R"([{"Score": 900, "Date": "2026-02-30", "Area": 1,
                          "Cleared": false, "Continued": false, "Assisted": false}])",
         0, "Date is not a day"},
        {"a mark in words", R"([{"Score": 900, "Date": "2026-02-03", "Area": 1,
                          "Cleared": "no", "Continued": false, "Assisted": false}])",
         0, "Cleared is not true or false"},
        {"a mark missing", R"([{"Score": 900, "Date": "2026-02-03", "Area": 1,
                          "Cleared": false, "Continued": false}])",
         0, "Assisted is not true or false"},
        {"two damaged entries", "[1, 2, " + good + "]", 1, "(and 1 more unusable)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The other two keys are healthy neighbours that must come through the read, the new
        // record and the save unchanged.
        write(R"({"HighScoreNormal": 90000, "PlayerMoveSpeedAdjust": 3, "RecordsNormal": )" +
              c.table + "}");
        const json stored = json::parse(c.table);
        ::testing::internal::CaptureStderr();
        {
            // The store's life ends with this block, before the captured output and the file are
            // examined, so whatever it does on closing is included.
            engine::JsonFileStore store(folder_);
            RecordTable table = RecordTable::Read(store, Difficulty::Normal, Areas);
            // Read again, as the title does for each visit: still one line.
            RecordTable::Read(store, Difficulty::Normal, Areas);
            EXPECT_EQ(table.Entries().size(), c.usable);
            EXPECT_EQ(GameManager::StoredHighScore(store, Difficulty::Normal), 90000);
            // 6000 beats the healthy entry's 5000, so the new game is first whether or not
            // anything else was usable.
            EXPECT_EQ(table.Enter(game(6000)), 0u);
            table.Write(store, Difficulty::Normal);
            store.save();
        }
        const std::string err = ::testing::internal::GetCapturedStderr();
        // The single line has to cover two table reads, a high score read, the write and the save.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("store.json: key \"RecordsNormal\""), std::string::npos) << err;
        EXPECT_NE(err.find(c.line), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(folder_ / "store.json.bad"));

        const json after = saved();
        EXPECT_EQ(after["HighScoreNormal"], 90000);
        EXPECT_EQ(after["PlayerMoveSpeedAdjust"], 3);
        const json& table = after["RecordsNormal"];
        // Usable entries, the new record and everything that was unusable. For "[1, 2, good]" that
        // is 1 + 1 + (3 - 1) = 4; for a value that is no list, 0 + 1 + 1 = 2.
        ASSERT_EQ(table.size(), c.usable + 1 + (stored.is_array() ? stored.size() - c.usable : 1));
        EXPECT_EQ(table[0]["Score"], 6000);
        // Every unusable part follows the records, as it was.
        if (stored.is_array()) {
            // Looks for the healthy entry as well as the damaged ones: it must be written back
            // equal to what was read.
            for (const json& entry : stored) {
                EXPECT_NE(std::find(table.begin(), table.end(), entry), table.end()) << entry;
            }
        } else {
            EXPECT_EQ(table.back(), stored);
        }
    }
}

TEST_F(StoreFile, ATableEditedByHandIsReadBestFirstAndCutToFive) {
    json table = json::array();
    // Seven valid entries out of order: sorting puts 900 first, and the cut drops 200 and 100.
    // Neither is damage, so nothing may be printed.
    for (const int score : {300, 700, 100, 900, 500, 800, 200}) {
        table.push_back({{"Score", score},
                         {"Date", "2026-12-01"},
                         {"Area", 3},
                         {"Cleared", false},
                         {"Continued", false},
                         {"Assisted", false}});
    }
    write(json{{"RecordsHard", table}}.dump());
    ::testing::internal::CaptureStderr();
    engine::JsonFileStore store(folder_);
    const RecordTable read = RecordTable::Read(store, Difficulty::Hard, Areas);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(scoresOf(read), (std::vector<int>{900, 800, 700, 500, 300}));
    EXPECT_EQ(read.Entries()[0], (Record{900, {2026, 12, 1}, 3, false, false, false}));
}

// How a game ends up in the records: its score, the area it ended in, today's date, and
// whether it took a continue or ran slower than full speed.
class RecordedGameTest : public GameSceneTest {
  protected:
    void SetUp() override {
        // The base set-up comes first because engine() is needed to replace today's date.
        GameSceneTest::SetUp();
        engine().setToday([] { return Christmas; });
    }
    engine::MemoryStore& store() { return headless->memoryStore(); }
    // Presses the button component directly by its path, without a pointer position or a stepped
    // frame.
    void press(const char* path) {
        engine().scene()->find(path)->getComponent<engine::Button>()->press();
    }
    // The score is set last thing, so it is the final score whatever the game earned before. The
    // frame after game over runs before the panel's button is pressed.
    void loseAndReturn(int score) {
        session().SetScore(score);
        session().GameOver();
        headless->frames(1);
        press("Canvas/GameOverPanel/TitleButton");
        headless->frames(1);
    }
    void flyIntoTheNextArea() {
        // Taken before the skip, since the stage number is what the final wait watches.
        const int next = session().Stage() + 1;
        // The stage is skipped only once it scrolls. A failed ASSERT here leaves just this helper;
        // the calling test goes on.
        ASSERT_TRUE(runUntil([&] { return session().ScrollSpeedNow() > 0; }, 12));
        skipToStageEnd();
        ASSERT_TRUE(runUntil([&] { return session().Stage() == next; }, 10));
    }
    // Uses the area count of the loaded content, as distinct from the fixed eight of the plain
    // table tests.
    std::vector<Record> records() {
        return RecordTable::Read(store(), Difficulty::Normal, AreaCount(engine().content()))
            .Entries();
    }
};

TEST_F(RecordedGameTest, AGameEndedAtTheGameOverPanelEntersTheRecords) {
    EXPECT_FALSE(engine().scene()->find("Canvas/PracticeLabel")->activeSelf());
    loseAndReturn(4200);
    EXPECT_EQ(records(), (std::vector<Record>{{4200, Christmas, 1, false, false, false}}));
    // Below the score to beat: no new high score, but a record all the same, saved.
    EXPECT_FALSE(store().saved().contains("HighScoreNormal"));
    // Asks for the saved state rather than the current values, so writing the table without saving
    // the store would fail.
    EXPECT_TRUE(store().saved().contains("RecordsNormal"));
    ASSERT_EQ(eventsNamed("record").size(), 1u);
    // The event counts places from one, while RecordTable::Enter counts from zero.
    EXPECT_EQ(eventsNamed("record")[0]["place"], 1);
}

TEST_F(RecordedGameTest, AContinueMarksTheRecordOfTheGame) {
    // 90000 passes the default high score of 68000 and is then given up by continuing. The game
    // ends at 3000, below the high score shown, so no high score is stored.
    session().SetScore(90000);
    session().GameOver();
    headless->frames(1);
    press("Canvas/GameOverPanel/ContinueButton");
    flyIntoTheNextArea();
    loseAndReturn(3000);
    // The score counts from the continue on; the high score passed before it stays shown.
    EXPECT_EQ(records(), (std::vector<Record>{{3000, Christmas, 2, false, true, false}}));
    EXPECT_FALSE(store().values().contains("HighScoreNormal"));
}

class AssistedGameTest : public RecordedGameTest {
  protected:
    // The reduced speed is in the store from the start, so the game is already slowed in its first
    // frames.
    void prepareStore(engine::MemoryStore& store) const override {
        store.setInt(gameSpeedKey(), 85);
    }
};

TEST_F(AssistedGameTest, AGameThatRanSlowerAtAnyPointIsMarkedAssisted) {
    headless->frames(30);
    // Back to full speed before the end: the game was still helped.
    store().setInt(gameSpeedKey(), 100);
    headless->frames(30);
    loseAndReturn(2500);
    ASSERT_EQ(records().size(), 1u);
    EXPECT_TRUE(records()[0].assisted);
    EXPECT_FALSE(records()[0].continued);
}

TEST_F(RecordedGameTest, FullSpeedSetDuringTheGameMarksItAssistedFromThenOn) {
    headless->frames(10);
    store().setInt(gameSpeedKey(), 70);
    // This one frame at 70 is all the game gets to notice the slower speed; before the next frame
    // the store says 100 again.
    headless->frames(1);
    store().setInt(gameSpeedKey(), 100);
    loseAndReturn(2500);
    ASSERT_EQ(records().size(), 1u);
    EXPECT_TRUE(records()[0].assisted);
}

TEST_F(RecordedGameTest, FlyingIntoAnAreaMarksItReachedAtOnce) {
    EXPECT_EQ(StoredAreaReached(store(), Difficulty::Normal, session().LastArea()), 1);
    flyIntoTheNextArea();
    // The reached area must already be saved while the game is still going on, and only for the
    // difficulty played; Hard stays at its default of 1.
    EXPECT_EQ(store().saved().at(AreaReachedKey(Difficulty::Normal)), 2);
    EXPECT_EQ(StoredAreaReached(store(), Difficulty::Hard, session().LastArea()), 1);
}

class PracticeGameTest : public RecordedGameTest {
  protected:
    void SetUp() override {
        // The practice area is static state and must be set before the base set-up starts the
        // scene. It goes back to 0 after the tear-down, or later tests in the same process would
        // start in practice too.
        GameManager::SetPracticeArea(3);
        RecordedGameTest::SetUp();
    }
    void TearDown() override {
        RecordedGameTest::TearDown();
        GameManager::SetPracticeArea(0);
    }
    void prepareStore(engine::MemoryStore& store) const override {
        // Area 4 counts as reached, so practising area 3 stays within it.
        store.setInt(AreaReachedKey(Difficulty::Normal), 4);
    }
};

TEST_F(PracticeGameTest, PracticeStartsAtItsAreaAndEntersNeitherRecordsNorHighScore) {
    EXPECT_EQ(session().Stage(), 3);
    EXPECT_EQ(eventsNamed("stage").front()["stage"], 3);
    EXPECT_TRUE(engine().scene()->find("Canvas/PracticeLabel")->activeSelf());
    session().SetScore(500000);
    // 500000 would raise the high score in a normal game; in practice it stays at the default.
    EXPECT_EQ(session().HighScore(), 68000);
    loseAndReturn(500000);
    EXPECT_TRUE(records().empty());
    // Not one save during the whole game, so no other key was saved along the way either.
    EXPECT_EQ(store().saveCount(), 0);
    EXPECT_FALSE(store().values().contains("HighScoreNormal"));
    EXPECT_TRUE(eventsNamed("record").empty());
}

TEST_F(PracticeGameTest, TheLastTallyOfAPracticeGameStoresNothingEither) {
    // Jumping to the last area ends the game through its tally and the ending scene, a different
    // way out from the game over panel, which must store nothing as well.
    session().SetStage(session().LastArea());
    session().SetScore(800000);
    ASSERT_TRUE(runUntil([&] { return session().ScrollSpeedNow() > 0; }, 12));
    skipToStageEnd();
    ASSERT_TRUE(runUntil([&] { return engine().scene()->name() == "EndingScene"; }, 20));
    EXPECT_TRUE(records().empty());
    EXPECT_FALSE(store().values().contains("HighScoreNormal"));
}

} // namespace
} // namespace game::testing
