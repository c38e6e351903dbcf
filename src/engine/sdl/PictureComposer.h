#pragma once

#include "engine/PixelScale.h"
#include "engine/render/CanvasLayout.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/CanvasRenderer.h"

#include <SDL.h>

namespace engine {

// Makes a frame's picture: the DrawList on a texture of the pixel-art canvas's own size, then
// one nearest-neighbour copy of it into the output (the window or a screenshot surface), where
// layoutPicture places it. Filling, by whole multiples in the requested resolution, that
// resolution fitted into the output; by whole multiples, straight into the output, with the
// scene's frame in the margins (drawn once per layout, copied strip by strip). No picture of
// the requested size is ever made, so a software renderer fills only the canvas's pixels and
// the window's.
class PictureComposer {
  public:
    explicit PictureComposer(SDL_Renderer* renderer);
    ~PictureComposer();
    PictureComposer(const PictureComposer&) = delete;
    PictureComposer& operator=(const PictureComposer&) = delete;

    // Draws onto the renderer's default target, of outputW x outputH pixels, every one of them.
    void compose(const DrawList& list, int resolutionW, int resolutionH, int outputW, int outputH,
                 PixelScale scale);
    // Whether the last compose was given the same: its picture needs no drawing again.
    bool shows(const DrawList& list, int resolutionW, int resolutionH, int outputW, int outputH,
               PixelScale scale) const;
    // The output lost its picture (uncovered, resized): the next compose is drawn in any case.
    void forgetPicture() { shown_.valid = false; }
    // Textures kept between frames are made again (the renderer lost its targets).
    void forgetTextures();

  private:
    // A texture of w x h that can be drawn on, made again when the size changes.
    SDL_Texture* targetTexture(SDL_Texture*& texture, int w, int h);
    // The texture of the margins around the canvas shown at dest, whole multiples of scale,
    // drawn again when the layout or the look changed; false when there is none.
    bool prepareSurround(const DrawList& list, const SDL_Rect& dest, int scale, int outputW,
                         int outputH);
    // Copies the prepared margins (not what the canvas covers) to the current target.
    void copySurround(const SDL_Rect& dest, int scale);

    // What the surround texture was drawn for; drawn again when any of it changes.
    struct SurroundKey {
        DrawList::Surround look;
        float canvasW = 0;
        float canvasH = 0;
        int canvasX = 0;
        int canvasY = 0;
        int w = 0;
        int h = 0;
        bool operator==(const SurroundKey&) const = default;
    };

    // What the last compose drew.
    struct Shown {
        DrawList list;
        int resolutionW = 0;
        int resolutionH = 0;
        int outputW = 0;
        int outputH = 0;
        PixelScale scale = PixelScale::Fill;
        bool valid = false;
    };

    SDL_Renderer* renderer_;
    CanvasRenderer canvasRenderer_;
    Shown shown_;
    SDL_Texture* canvas_ = nullptr;
    SDL_Texture* surround_ = nullptr;
    SurroundKey surroundKey_;
    DrawList surroundList_;
};

} // namespace engine
