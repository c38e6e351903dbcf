/*
 * Draws into an SDL surface in memory and saves it as PNG; surface, renderer and composer are made
 * in a chain, so a null composer_ tells save() that a step failed.
 */
#include "engine/headless/OffscreenPicture.h"

#include "engine/sdl/PictureComposer.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

OffscreenPicture::OffscreenPicture(int screenWidth, int screenHeight) {
    surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, screenWidth, screenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ != nullptr) {
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    if (renderer_ != nullptr) {
        composer_ = std::make_unique<PictureComposer>(renderer_);
    }
}

OffscreenPicture::~OffscreenPicture() {
    // Released in reverse order of creation, because the composer was built on the renderer and
    // the renderer draws on the surface.
    composer_.reset();
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
}

bool OffscreenPicture::save(const DrawList& list, int resolutionW, int resolutionH,
                            PixelScale scale, const std::string& path, std::string& error) {
    if (composer_ == nullptr) {
        error = std::string("cannot draw offscreen: ") + SDL_GetError();
        return false;
    }
    composer_->compose(list, resolutionW, resolutionH, surface_->w, surface_->h, scale);
    // Flushes any queued drawing, so the pixels are in surface_ before it is written out.
    SDL_RenderPresent(renderer_);
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        error = path + ": cannot write the screenshot: " + IMG_GetError();
        return false;
    }
    return true;
}

} // namespace engine
