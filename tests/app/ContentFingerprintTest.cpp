/*
 * Checks which content files count towards the fingerprint, and when a KeptFingerprint is worked
 * out. The folder tests write small files under the temporary directory and compare fingerprints
 * with each other, so the hash itself may change without breaking them. Each clears its folder at
 * the start, since files left by an aborted run would be counted too.
 */
#include "app/ContentFingerprint.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(ContentFingerprintTest, EditorOnlyFilesAreTheEditorsAndReadersOnes) {
    for (const char* file : {"ASSETS.md", "tiles/terrain-tiles.md", "stages/skyrotor.tiled-project",
                             "stages/editor/spawner-icons.png"}) {
        EXPECT_TRUE(app::isEditorOnlyContent(file)) << file;
    }
    // The maps read the spawner icons' tileset for the classes of the objects placed from it.
    for (const char* file : {"stages/editor/spawner-icons.tsj", "sprites/player.png",
                             "stages/Stage1.tmj", "stages/editor/more/icons.png", "md"}) {
        // The last two are near misses: a picture one folder below stages/editor, and a file
        // called "md" that has no extension.
        EXPECT_FALSE(app::isEditorOnlyContent(file)) << file;
    }
}

TEST(ContentFingerprintTest, AnInstallWithoutTheEditorsFilesHasTheSameFingerprint) {
    const fs::path root = fs::path(::testing::TempDir()) / "fingerprint";
    fs::remove_all(root);
    const auto write = [&root](const std::string& name, const std::string& text) {
        fs::create_directories((root / name).parent_path());
        // The unnamed stream is destroyed at the end of this statement, so the text is on file
        // before the next fingerprint reads it.
        std::ofstream(root / name, std::ios::binary) << text;
    };
    write("scenes/TitleScene.json", "{}");
    const auto game = app::contentFingerprint(root);
    write("ASSETS.md", "# every asset");
    write("stages/skyrotor.tiled-project", "{}");
    write("stages/editor/spawner-icons.png", "icons");
    EXPECT_EQ(app::contentFingerprint(root), game);
    write("stages/editor/spawner-icons.tsj", "{}");
    const auto withTileset = app::contentFingerprint(root);
    EXPECT_NE(withTileset, game);
    // One added space leaves the JSON's meaning alone but must still change the fingerprint.
    write("scenes/TitleScene.json", "{ }");
    EXPECT_NE(app::contentFingerprint(root), withTileset);
    fs::remove_all(root);
}

TEST(ContentFingerprintTest, AKeptFingerprintIsTheFoldersWhenFirstAskedForAndSharedByCopies) {
    const fs::path root = fs::path(::testing::TempDir()) / "kept-fingerprint";
    fs::remove_all(root);
    fs::create_directories(root);
    const auto write = [&root](const std::string& name, const std::string& text) {
        std::ofstream(root / name, std::ios::binary) << text;
    };
    write("a.json", "{}");
    const app::KeptFingerprint kept = app::KeptFingerprint::ofFolder(root);
    const app::KeptFingerprint copy = kept;
    // The file changes after ofFolder and before the first value(), so a fingerprint worked out at
    // construction would not match the one asked for below.
    write("a.json", "{ }");
    const auto asked = app::contentFingerprint(root);
    EXPECT_EQ(copy.value(), asked);
    write("b.json", "{}");
    EXPECT_NE(app::contentFingerprint(root), asked);
    EXPECT_EQ(kept.value(), asked) << "worked out once, for every copy";
    EXPECT_EQ(copy.value(), asked);
    EXPECT_EQ(app::KeptFingerprint(42).value(), 42u);
    fs::remove_all(root);
}

} // namespace
