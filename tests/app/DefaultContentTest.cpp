/*
 * Checks the choice between a content folder found relative to the binary and the build's own
 * folder, which is the fallback.
 */
#include "app/DefaultContent.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(DefaultContentTest, InstalledContentBesideTheBinaryWinsOverTheBuildFolder) {
    const fs::path root = fs::path(::testing::TempDir()) / "default-content";
    fs::remove_all(root);
    fs::create_directories(root / "bin");
    const std::string fromBinary = "../share/skyrotor/content";
    EXPECT_EQ(app::defaultContentDir((root / "bin").string(), fromBinary, "/build/content"),
              "/build/content")
        << "nothing installed";
    EXPECT_EQ(app::defaultContentDir("", fromBinary, "/build/content"), "/build/content")
        << "the binary's folder unknown";
    fs::create_directories(root / "share" / "skyrotor" / "content" / "scenes");
    // The binary's folder ends in a slash here and the relative path climbs with "..", yet the
    // result must equal the plain joined path as a string.
    EXPECT_EQ(app::defaultContentDir((root / "bin").string() + "/", fromBinary, "/build/content"),
              (root / "share" / "skyrotor" / "content").string());
    fs::remove_all(root);
}

} // namespace
