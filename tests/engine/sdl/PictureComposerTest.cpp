#include "engine/sdl/PictureComposer.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

// SDL's software renderer on a surface, as the window draws without a GPU.
class PictureComposerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        surface_ =
            SDL_CreateRGBSurfaceWithFormat(0, OutputW, OutputH, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        composer_ = std::make_unique<engine::PictureComposer>(renderer_);
    }
    void TearDown() override {
        composer_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    static engine::DrawList listOf(float canvasW, float canvasH, engine::Rgba clear) {
        engine::DrawList list;
        list.canvasWidth = canvasW;
        list.canvasHeight = canvasH;
        list.clear = clear;
        return list;
    }
    void compose(const engine::DrawList& list, engine::PixelScale scale) {
        composer_->compose(list, OutputW, OutputH, OutputW, OutputH, scale);
        SDL_RenderPresent(renderer_);
    }
    Uint32 rgbAt(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        return reinterpret_cast<const Uint32*>(row)[x] & 0xffffffu;
    }

    static constexpr int OutputW = 40;
    static constexpr int OutputH = 60;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::PictureComposer> composer_;
};

// The output is not cleared before the copy: what the canvas leaves free must still come out
// black, not as the last picture. A red picture filling the output first, then a square canvas
// letterboxed (fitted and by whole multiples).
TEST_F(PictureComposerTest, WhatTheCanvasLeavesFreeIsBlackAfterAnotherPicture) {
    for (const engine::PixelScale scale : {engine::PixelScale::Fill, engine::PixelScale::Whole}) {
        SCOPED_TRACE(scale == engine::PixelScale::Fill ? "fill" : "whole");
        compose(listOf(20, 30, {1, 0, 0, 1}), engine::PixelScale::Fill);
        ASSERT_EQ(rgbAt(0, 0), 0xff0000u);
        compose(listOf(13, 13, {0, 0, 1, 1}), scale);
        EXPECT_EQ(rgbAt(20, 30), 0x0000ffu);
        const int corners[][2] = {{0, 0}, {39, 0}, {20, 2}, {0, 59}, {39, 59}};
        for (const auto& [x, y] : corners) {
            EXPECT_EQ(rgbAt(x, y), 0u) << x << "," << y;
        }
    }
}

// A picture is the same only for the same list, sizes and scaling, and not once forgotten.
TEST_F(PictureComposerTest, ShowsTheLastPictureUntilAnythingItWasMadeFromChanges) {
    engine::DrawList list = listOf(20, 30, {0, 0, 1, 1});
    engine::DrawCommand square;
    square.x = 2;
    square.y = 3;
    square.w = 4;
    square.h = 4;
    list.commands.push_back(square);
    EXPECT_FALSE(
        composer_->shows(list, OutputW, OutputH, OutputW, OutputH, engine::PixelScale::Fill));
    compose(list, engine::PixelScale::Fill);
    EXPECT_TRUE(
        composer_->shows(list, OutputW, OutputH, OutputW, OutputH, engine::PixelScale::Fill));
    EXPECT_FALSE(
        composer_->shows(list, OutputW, OutputH, OutputW, OutputH + 1, engine::PixelScale::Fill));
    EXPECT_FALSE(
        composer_->shows(list, OutputW, OutputH, OutputW, OutputH, engine::PixelScale::Whole));
    engine::DrawList moved = list;
    moved.commands[0].x += 1;
    EXPECT_FALSE(
        composer_->shows(moved, OutputW, OutputH, OutputW, OutputH, engine::PixelScale::Fill));
    composer_->forgetPicture();
    EXPECT_FALSE(
        composer_->shows(list, OutputW, OutputH, OutputW, OutputH, engine::PixelScale::Fill));
}

} // namespace
