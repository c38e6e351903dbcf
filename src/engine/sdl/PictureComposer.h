#pragma once

#include "engine/render/CanvasLayout.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/CanvasRenderer.h"

#include <SDL.h>

namespace engine {

// Makes a frame's picture: the DrawList on a texture of the pixel-art canvas's own size, then
// one nearest-neighbour copy of it into the output (the window or a screenshot surface), where
// layoutPicture places it: by whole multiples in the requested resolution, that resolution
// fitted into the output. No picture of the requested size is ever made, so a software
// renderer fills only the canvas's pixels and the window's.
class PictureComposer {
  public:
    explicit PictureComposer(SDL_Renderer* renderer);
    ~PictureComposer();
    PictureComposer(const PictureComposer&) = delete;
    PictureComposer& operator=(const PictureComposer&) = delete;

    // Draws onto the renderer's default target, of outputW x outputH pixels.
    void compose(const DrawList& list, int resolutionW, int resolutionH, int outputW, int outputH);

  private:
    // The canvas texture, made again when the canvas changes size.
    SDL_Texture* canvasTexture(int w, int h);

    SDL_Renderer* renderer_;
    CanvasRenderer canvasRenderer_;
    SDL_Texture* canvas_ = nullptr;
};

} // namespace engine
