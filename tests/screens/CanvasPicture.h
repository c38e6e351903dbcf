/*
 * Turns a draw list into pixels a test can compare: the headless screenshot code writes it to a
 * temporary PNG, which is read back through the same loader that serves stored pictures.
 */
#pragma once

#include "engine/headless/OffscreenPicture.h"
#include "engine/render/DrawList.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

// A picture as RGB pixels (0xrrggbb), read from a PNG: a committed screenshot, or a frame
// drawn by the headless screenshot code and read back.
struct CanvasPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;

    // Pixels lie row by row from the top, so x must be below width and y below height: (3, 2) in a
    // picture 10 wide is rgb[23].
    std::uint32_t at(int x, int y) const {
        return rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)];
    }

    static CanvasPicture load(const std::string& path) {
        CanvasPicture picture;
        SDL_Surface* loaded = IMG_Load(path.c_str());
        EXPECT_NE(loaded, nullptr) << path << ": " << IMG_GetError();
        // EXPECT_NE marks the test failed but does not stop it, so an unreadable file gives an
        // empty 0 x 0 picture.
        if (loaded == nullptr) {
            return picture;
        }
        // RGBA32 puts the bytes in memory as red, green, blue, alpha on either byte order,
        // whatever format the PNG had.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        picture.width = rgba->w;
        picture.height = rgba->h;
        for (int y = 0; y < rgba->h; ++y) {
            // Rows are pitch bytes apart, which can be more than four times the width.
            const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
                const Uint8* p = row + x * 4;
                // Alpha is dropped: bytes 255, 128, 0 become 0xff8000.
                picture.rgb.push_back((Uint32{p[0]} << 16) | (Uint32{p[1]} << 8) | p[2]);
            }
        }
        SDL_FreeSurface(rgba);
        return picture;
    }

    // The frame as a screenshot of screenW x screenH at that resolution would show it.
    static CanvasPicture draw(const engine::DrawList& list, int screenW, int screenH,
                              int resolutionW, int resolutionH,
                              engine::PixelScale scale = engine::PixelScale::Fill) {
        // The process id keeps test processes running side by side from overwriting each other's
        // picture.
        const auto file = std::filesystem::temp_directory_path() /
                          ("skyrotor-picture-" + std::to_string(::getpid()) + ".png");
        engine::OffscreenPicture picture(screenW, screenH);
        std::string error;
        EXPECT_TRUE(picture.save(list, resolutionW, resolutionH, scale, file.string(), error))
            << error;
        CanvasPicture read = load(file.string());
        std::filesystem::remove(file);
        return read;
    }

    // One picture pixel to one canvas pixel.
    static CanvasPicture drawAtCanvasSize(const engine::DrawList& list) {
        // A fractional canvas size is rounded up so that its last partial column and row still get
        // a pixel.
        const int w = static_cast<int>(std::ceil(list.canvasWidth));
        const int h = static_cast<int>(std::ceil(list.canvasHeight));
        return draw(list, w, h, w, h);
    }

    // Rounds to the nearest byte, so 0.5 gives 128 (0x80). Components must be within 0 to 1, or
    // they spill into the neighbouring channel.
    static std::uint32_t rgbOf(engine::Rgba c) {
        const auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
        return (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
    }
};
