#include "engine/sdl/PictureComposer.h"

#include <cmath>
#include <iostream>

namespace engine {

PictureComposer::PictureComposer(SDL_Renderer* renderer)
    : renderer_(renderer), canvasRenderer_(renderer) {}

PictureComposer::~PictureComposer() {
    if (canvas_ != nullptr) {
        SDL_DestroyTexture(canvas_);
    }
}

SDL_Texture* PictureComposer::canvasTexture(int w, int h) {
    if (canvas_ != nullptr) {
        int currentW = 0;
        int currentH = 0;
        SDL_QueryTexture(canvas_, nullptr, nullptr, &currentW, &currentH);
        if (currentW == w && currentH == h) {
            return canvas_;
        }
        SDL_DestroyTexture(canvas_);
    }
    // Nearest neighbour: every canvas pixel becomes a block of whole window pixels.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    canvas_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (canvas_ == nullptr) {
        std::cerr << "cannot make a " << w << "x" << h << " picture: " << SDL_GetError() << '\n';
    } else {
        // The canvas is opaque: copied over the window without reading what was there.
        SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
    }
    return canvas_;
}

void PictureComposer::compose(const DrawList& list, int resolutionW, int resolutionH, int outputW,
                              int outputH) {
    const int canvasW = static_cast<int>(std::ceil(list.canvasWidth));
    const int canvasH = static_cast<int>(std::ceil(list.canvasHeight));
    SDL_Texture* canvas = canvasTexture(canvasW, canvasH);
    if (canvas != nullptr) {
        SDL_SetRenderTarget(renderer_, canvas);
        canvasRenderer_.draw(list);
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (canvas == nullptr) {
        return;
    }
    const PlacedRect placed =
        layoutPicture(list.canvasWidth, list.canvasHeight, static_cast<float>(resolutionW),
                      static_cast<float>(resolutionH), static_cast<float>(outputW),
                      static_cast<float>(outputH))
            .canvasInOutput;
    const float scale = placed.h / list.canvasHeight;
    // The texture is whole pixels wide; the canvas's fraction of a pixel hangs off the edge.
    const SDL_FRect dest{placed.x, placed.y, static_cast<float>(canvasW) * scale,
                         static_cast<float>(canvasH) * scale};
    SDL_RenderCopyF(renderer_, canvas, nullptr, &dest);
}

} // namespace engine
