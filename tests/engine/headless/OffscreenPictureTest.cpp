/*
 * Draws a small list off screen, saves it as a PNG, loads the file back and compares single
 * pixels, so that scaling and writing are checked together.
 */
#include "engine/headless/OffscreenPicture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

Uint32 pixelAt(SDL_Surface* surface, int x, int y) {
    // Converting to RGBA32 fixes the bytes in memory as red, green, blue, alpha on either
    // endianness, whatever format the PNG was loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // Rows are stepped by pitch, which is in bytes, since a surface may pad its rows.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    const Uint8* p = row + x * 4;
    const Uint32 rgb = (Uint32{p[0]} << 16) | (Uint32{p[1]} << 8) | p[2];
    SDL_FreeSurface(rgba);
    return rgb;
}

// A red square in the canvas's top-left corner, on a blue background, on a screen at twice
// the canvas's size: the square comes out as whole pixels of twice the size.
TEST(OffscreenPictureTest, CanvasIsScaledByWholePixelsIntoTheScreenshot) {
    engine::DrawList list;
    list.canvasWidth = 16;
    list.canvasHeight = 28;
    list.clear = {0, 0, 1, 1};
    engine::DrawCommand square;
    square.x = 0;
    square.y = 0;
    square.w = 4;
    square.h = 4;
    square.color = {1, 0, 0, 1};
    list.commands.push_back(square);

    // The process id keeps test processes running at the same time from overwriting each other's
    // picture.
    const auto file = std::filesystem::temp_directory_path() /
                      ("skyrotor-shot-" + std::to_string(::getpid()) + ".png");
    engine::OffscreenPicture picture(32, 56);
    std::string error;
    ASSERT_TRUE(picture.save(list, 32, 56, engine::PixelScale::Fill, file.string(), error))
        << error;

    SDL_Surface* saved = IMG_Load(file.string().c_str());
    ASSERT_NE(saved, nullptr) << IMG_GetError();
    EXPECT_EQ(saved->w, 32);
    EXPECT_EQ(saved->h, 56);
    // The scale is 32 / 16 = 2, so the 4-pixel square covers 0 to 7 on both axes and 8 is the
    // first blue pixel.
    EXPECT_EQ(pixelAt(saved, 0, 0), 0xff0000u);
    EXPECT_EQ(pixelAt(saved, 7, 7), 0xff0000u);
    EXPECT_EQ(pixelAt(saved, 8, 8), 0x0000ffu);
    EXPECT_EQ(pixelAt(saved, 31, 55), 0x0000ffu);
    SDL_FreeSurface(saved);
    std::filesystem::remove(file);
}

} // namespace
