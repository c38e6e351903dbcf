// The committed assets must be exactly what the sources make: a hand edit of a generated file,
// or a source change without tools/make-assets.sh, fails here.
#include "WavFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path Repo = SKYROTOR_SOURCE_DIR;
const std::vector<std::string> GeneratedFolders = {"sprites", "animations", "fonts", "tiles",
                                                   "sounds"};

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Hand-made placeholder sheets live beside the generated ones until their art lands.
bool isPlaceholder(const fs::path& path) {
    return path.filename().string().rfind("placeholder_", 0) == 0;
}

std::set<std::string> filesUnder(const fs::path& root) {
    std::set<std::string> out;
    for (const auto& folder : GeneratedFolders)
        if (fs::exists(root / folder))
            for (const auto& e : fs::recursive_directory_iterator(root / folder))
                if (e.is_regular_file() && !isPlaceholder(e.path()))
                    out.insert(fs::relative(e.path(), root).string());
    return out;
}

// Pixels as RGBA bytes, so a PNG re-saved by another program with the same picture still passes.
std::string decodedPixels(const fs::path& path) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded)
        return "cannot decode " + path.string();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::string out = std::to_string(rgba->w) + "x" + std::to_string(rgba->h) + ":";
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const char*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const char* p = row + x * 4;
            // Fully transparent pixels are equal whatever colour they keep.
            out.append(p[3] == 0 ? std::string(4, '\0') : std::string(p, 4));
        }
    }
    SDL_FreeSurface(rgba);
    return out;
}

// One test, so that a run of the suite under ctest renders everything once.
TEST(CommittedAssets, AreWhatTheSourcesMake) {
    const fs::path fresh =
        fs::temp_directory_path() / ("skyrotor-assets-" + std::to_string(::getpid()));
    fs::remove_all(fresh);
    fs::create_directories(fresh);
    const std::string paint = std::string(SPRITEPAINT_EXE) + " '" +
                              (Repo / "tools/spritepaint/art").string() + "' '" + fresh.string() +
                              "' '" + (fresh / "sprites.png").string() + "'";
    const std::string synth = std::string(SYNTH_EXE) + " '" +
                              (Repo / "tools/synth/sounds").string() + "' '" +
                              (fresh / "sounds").string() + "'";
    ASSERT_EQ(std::system(paint.c_str()), 0);
    ASSERT_EQ(std::system(synth.c_str()), 0);

    EXPECT_EQ(filesUnder(Repo / "content"), filesUnder(fresh));
    for (const auto& name : filesUnder(fresh)) {
        const fs::path made = fresh / name, committed = Repo / "content" / name;
        if (!fs::exists(committed))
            continue;
        const auto ext = made.extension();
        if (ext == ".png")
            EXPECT_TRUE(decodedPixels(made) == decodedPixels(committed)) << name << " differs";
        else if (ext == ".wav" || ext == ".ogg")
            EXPECT_TRUE(soundcheck::readSound(made.string()).samples ==
                        soundcheck::readSound(committed.string()).samples)
                << name << " differs";
        else
            EXPECT_TRUE(readBytes(made) == readBytes(committed)) << name << " differs";
    }
    EXPECT_TRUE(decodedPixels(fresh / "sprites.png") == decodedPixels(Repo / "docs/sprites.png"))
        << "docs/sprites.png differs";
    fs::remove_all(fresh);
}

} // namespace
