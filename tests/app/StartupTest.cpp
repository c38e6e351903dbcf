/*
 * Checks the steps between the parsed command line and the first scene: listing scene and stage
 * names, refusing unknown ones, and finding the preferences folder and filling it from the earlier
 * one. The name tests run on the real content from GameContent and compare its scenes with the
 * files on disk. The folder tests work under the temporary directory through the write and read
 * helpers, and clear their folders before and after.
 */
#include "app/Startup.h"

#include "GameContent.h"
#include "engine/sdl/PreferencesFolder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Makes the parent folders first, because an output stream does not create them and would fail
// without a word.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, so a missing file fails any comparison
// with non-empty text.
std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool holds(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The scenes as the content folder holds them, one file each, in the order the game lists them.
std::string sceneFilesListed() {
    std::vector<std::string> names;
    for (const auto& entry :
         fs::directory_iterator(fs::path(SKYROTOR_SOURCE_DIR) / "content" / "scenes")) {
        if (entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    // A directory iterator gives its entries in no specified order, so the names are sorted before
    // they are joined and compared.
    std::sort(names.begin(), names.end());
    return app::commaList(names);
}

TEST(StartupTest, NamesTheScenesAndOnlyTheStageMaps) {
    const engine::Content& content = GameContent::get().content;
    const auto scenes = app::sceneNames(content);
    // The expected list is read from disk, so a new scene file needs no change here.
    EXPECT_EQ(app::commaList(scenes), sceneFilesListed());
    EXPECT_TRUE(holds(scenes, "TitleScene"));
    const auto stages = app::stageNames(content);
    for (const char* stage : {"Stage1", "Stage9", "airtest", "groundtest", "bosstest8"}) {
        EXPECT_TRUE(holds(stages, stage)) << stage;
    }
    // A template of templates/ is no stage, though the content has it.
    ASSERT_NE(content.findTemplate("AirExplosionLarge"), nullptr);
    EXPECT_FALSE(holds(stages, "AirExplosionLarge"));
    // The exact count catches a map that is added, lost or wrongly taken for a stage, which the
    // few names above would miss.
    EXPECT_EQ(stages.size(), 19u);
}

TEST(StartupTest, AWrongSceneOrStageIsRefusedWithTheValidNames) {
    const engine::Content& content = GameContent::get().content;
    struct Case {
        std::optional<std::string> scene;
        std::optional<std::string> until;
        std::string stage;
        const char* expected;
    };
    // Must outlive the table below, whose first row keeps a pointer to this string's characters.
    const std::string scenes =
        "no scene named \"Nowhere\" in content (scenes: " + sceneFilesListed() + ")";
    // An empty stage means none was asked for, so each row has one wrong name. The long list of
    // stages is matched in pieces: its beginning in one row and a stretch from its middle in the
    // next.
    const std::vector<Case> cases{
        {"Nowhere", {}, "", scenes.c_str()},
        {{}, "Later", "", "no scene named \"Later\""},
        {{},
         {},
         "AirExplosionLarge",
         "no stage named \"AirExplosionLarge\" in content (stages: "
         "Stage1, Stage2,"},
        {{}, {}, "Stage0", ", airtest, bosstest1,"},
    };
    for (const Case& c : cases) {
        app::CommandLine options;
        options.contentDir = "content";
        options.scene = c.scene;
        options.until = c.until;
        options.launch.stage = c.stage;
        std::string error;
        EXPECT_FALSE(app::firstScene(options, content, error)) << c.expected;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        // The refusal lists many names but must still fit on one line.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    // A valid stage alone is accepted and does not change where the game starts: with no scene
    // named, that is still the title.
    app::CommandLine options;
    options.launch.stage = "airtest";
    std::string error;
    EXPECT_EQ(app::firstScene(options, content, error), "TitleScene") << error;
}

TEST(StartupTest, TheHelpListsTheNamesOrSaysTheContentDoesNotLoad) {
    const engine::Content& content = GameContent::get().content;
    const std::string help = app::startNamesHelp(content, true, "content");
    // Comparing the position with 0 demands that the help begins with this text, not merely that
    // it contains it.
    EXPECT_EQ(help.find("Scenes (--scene, --until):\n  " + sceneFilesListed() +
                        "\nStages (--stage):\n  Stage1, Stage2,"),
              0u)
        << help;
    // The content passed here is complete, so it is the false flag that replaces the lists with
    // the message.
    EXPECT_EQ(app::startNamesHelp(content, false, "/broken"),
              "Scenes and stages: the content in /broken does not load (see --check-content)\n");
}

TEST(StartupTest, ThePreferencesFolderIsNamedOnceAndNotMadeUntilSomethingIsSaved) {
    const fs::path data = fs::path(::testing::TempDir()) / "startup-xdg";
    fs::remove_all(data);
    fs::create_directories(data);
    // Points the lookup at a temporary folder before it is first asked, so the test stays away
    // from the real preferences of whoever runs it. The variable stays set for the rest of the
    // process.
    ASSERT_EQ(::setenv("XDG_DATA_HOME", data.c_str(), 1), 0);
    const auto folders = engine::preferencesFolders();
    ASSERT_TRUE(folders);
    EXPECT_EQ(folders->current, data / "skyrotor");
    EXPECT_EQ(folders->earlier, data / "Skyrotor" / "Skyrotor");
    // Asking for the folders must not create them.
    EXPECT_FALSE(fs::exists(folders->current));
    // A folder with the player's files in it stays, of course.
    write(folders->current / "store.json", "{}");
    // Asks again now that the folder exists and holds a file, since the answer must not depend on
    // that.
    EXPECT_EQ(engine::preferencesFolders()->current, data / "skyrotor");
    EXPECT_EQ(read(folders->current / "store.json"), "{}");
    fs::remove_all(data);
}

TEST(StartupTest, TheEarlierFolderFilesAreCarriedOverOnlyWhereTheCurrentHasNone) {
    const fs::path root = fs::path(::testing::TempDir()) / "startup-adopt";
    const fs::path current = root / "skyrotor";
    const fs::path earlier = root / "Skyrotor" / "Skyrotor";
    // Each case gives the files in both folders beforehand and what the current one must hold
    // afterwards.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> earlierFiles;
        std::vector<std::pair<std::string, std::string>> currentFiles;
        std::vector<std::pair<std::string, std::string>> expected;
    };
    // The choice is made file by file. In the second case store.json exists in both folders and
    // keeps {"new": 2}, while last.replay is absent from the current one and is still carried
    // over.
    const std::vector<Case> cases{
        {"a player from before keeps the store and the last game",
         {{"store.json", "{\"HighScoreEasy\": 90000}"}, {"last.replay", "game"}},
         {},
         {{"store.json", "{\"HighScoreEasy\": 90000}"}, {"last.replay", "game"}}},
        {"the current folder's own files win",
         {{"store.json", "{\"old\": 1}"}, {"last.replay", "old game"}},
         {{"store.json", "{\"new\": 2}"}},
         {{"store.json", "{\"new\": 2}"}, {"last.replay", "old game"}}},
        {"a damaged store goes over as it is, to be set aside there",
         {{"store.json", "{ broken"}},
         {},
         {{"store.json", "{ broken"}}},
    };
    for (const Case& c : cases) {
        // Both folders lie under root, so this one call keeps the files of one case out of the
        // next.
        fs::remove_all(root);
        for (const auto& [name, text] : c.earlierFiles) {
            write(earlier / name, text);
        }
        for (const auto& [name, text] : c.currentFiles) {
            write(current / name, text);
        }
        // An empty result means no faults; a damaged store is not one, as its bytes are copied
        // without being judged.
        EXPECT_TRUE(app::adoptEarlierFiles(current, earlier).empty()) << c.what;
        for (const auto& [name, text] : c.expected) {
            EXPECT_EQ(read(current / name), text) << c.what << ": " << name;
        }
        // Nothing is taken from the earlier folder.
        for (const auto& [name, text] : c.earlierFiles) {
            EXPECT_EQ(read(earlier / name), text) << c.what << ": " << name;
        }
    }

    // Nothing before and nothing now: no folder is made.
    fs::remove_all(root);
    EXPECT_TRUE(app::adoptEarlierFiles(current, earlier).empty());
    EXPECT_FALSE(fs::exists(current));

    // What cannot be read stays where it is, with a line saying so.
    fs::create_directories(earlier / "store.json");
    const auto faults = app::adoptEarlierFiles(current, earlier);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("store.json: is a folder, not a regular file; it stays there"),
              std::string::npos)
        << faults[0];
    EXPECT_FALSE(fs::exists(current / "store.json"));
    fs::remove_all(root);
}

} // namespace
