/*
 * Sets up a small folder tree with a program, a plain file and a folder, and checks which of them
 * a search path finds.
 */
#include "engine/sdl/ExecutableOnPath.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(ExecutableOnPathTest, FindsOnlyExecutableFilesInTheListedFolders) {
    const fs::path root = fs::path(::testing::TempDir()) / "executable-on-path";
    // Leftovers of an interrupted run would otherwise still be there.
    fs::remove_all(root);
    fs::create_directories(root / "bin");
    fs::create_directories(root / "other");
    fs::create_directories(root / "bin" / "folder-opener");
    // The temporary stream closes at the end of the statement, so the file is complete before its
    // permissions are set.
    std::ofstream(root / "bin" / "opener") << "#!/bin/sh\n";
    fs::permissions(root / "bin" / "opener", fs::perms::owner_all);
    std::ofstream(root / "other" / "plain") << "not a program\n";
    fs::permissions(root / "other" / "plain", fs::perms::owner_read | fs::perms::owner_write);

    // The double colon puts an empty entry in the middle, which the search has to get past to
    // reach bin.
    const std::string path = (root / "other").string() + "::" + (root / "bin").string();
    EXPECT_TRUE(engine::executableOnPath("opener", path));
    EXPECT_FALSE(engine::executableOnPath("plain", path)) << "not executable";
    EXPECT_FALSE(engine::executableOnPath("folder-opener", path)) << "a folder";
    EXPECT_FALSE(engine::executableOnPath("missing", path));
    EXPECT_FALSE(engine::executableOnPath("opener", "")) << "an empty PATH is the current folder";
    fs::remove_all(root);
}

} // namespace
