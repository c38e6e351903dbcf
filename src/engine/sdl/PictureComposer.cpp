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
    if (resolution_ != nullptr) {
        SDL_DestroyTexture(resolution_);
    }
}

SDL_Texture* PictureComposer::resize(SDL_Renderer* renderer, SDL_Texture* texture, int w, int h,
                                     const char* scaleQuality) {
    if (texture != nullptr) {
        int currentW = 0;
        int currentH = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &currentW, &currentH);
        if (currentW == w && currentH == h) {
            return texture;
        }
        SDL_DestroyTexture(texture);
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, scaleQuality);
    SDL_Texture* made =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    if (made == nullptr) {
        std::cerr << "cannot make a " << w << "x" << h << " picture: " << SDL_GetError() << '\n';
    }
    return made;
}

void PictureComposer::compose(const DrawList& list, int resolutionW, int resolutionH, int outputW,
                              int outputH) {
    const int canvasW = static_cast<int>(std::ceil(list.canvasWidth));
    const int canvasH = static_cast<int>(std::ceil(list.canvasHeight));
    canvas_ = resize(renderer_, canvas_, canvasW, canvasH, "0");
    // Scaling the requested picture to the output is the display's own scaling: smooth it.
    resolution_ = resize(renderer_, resolution_, resolutionW, resolutionH, "1");
    if (canvas_ == nullptr || resolution_ == nullptr) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        return;
    }

    SDL_SetRenderTarget(renderer_, canvas_);
    canvasRenderer_.draw(list);

    SDL_SetRenderTarget(renderer_, resolution_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const PictureLayout layout = layoutPicture(
        list.canvasWidth, list.canvasHeight, static_cast<float>(resolutionW),
        static_cast<float>(resolutionH), static_cast<float>(outputW), static_cast<float>(outputH));
    const PlacedRect& inResolution = layout.canvasInResolution;
    const float scale = inResolution.h / list.canvasHeight;
    // The texture is whole pixels wide; the canvas's fraction of a pixel hangs off the edge.
    const SDL_FRect canvasDest{inResolution.x, inResolution.y, static_cast<float>(canvasW) * scale,
                               static_cast<float>(canvasH) * scale};
    SDL_RenderCopyF(renderer_, canvas_, nullptr, &canvasDest);

    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const PlacedRect& inOutput = layout.resolutionInOutput;
    const SDL_FRect outputDest{inOutput.x, inOutput.y, inOutput.w, inOutput.h};
    SDL_RenderCopyF(renderer_, resolution_, nullptr, &outputDest);
}

} // namespace engine
