#pragma once

#include "engine/render/DrawList.h"
#include "engine/sdl/CanvasLayout.h"
#include "engine/sdl/CanvasRenderer.h"

#include <SDL.h>

namespace engine {

// Makes a frame's picture: the DrawList on the pixel-art canvas, the canvas scaled by nearest
// neighbour (whole multiples where they fit) into a picture of the requested resolution, and
// that picture scaled into the output (the window or a screenshot surface), letterboxed.
class PictureComposer {
  public:
    explicit PictureComposer(SDL_Renderer* renderer);
    ~PictureComposer();
    PictureComposer(const PictureComposer&) = delete;
    PictureComposer& operator=(const PictureComposer&) = delete;

    // Draws onto the renderer's default target, of outputW x outputH pixels.
    void compose(const DrawList& list, int resolutionW, int resolutionH, int outputW, int outputH);

  private:
    static SDL_Texture* resize(SDL_Renderer* renderer, SDL_Texture* texture, int w, int h,
                               const char* scaleQuality);

    SDL_Renderer* renderer_;
    CanvasRenderer canvasRenderer_;
    SDL_Texture* canvas_ = nullptr;
    SDL_Texture* resolution_ = nullptr;
};

} // namespace engine
