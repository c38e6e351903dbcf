#pragma once

#include "engine/PixelScale.h"
#include "engine/render/DrawList.h"

#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class PictureComposer;

// Frames drawn without a window, by SDL's software renderer on a surface of the headless
// screen's size, through the same picture code as the window; saved as PNG.
class OffscreenPicture {
  public:
    OffscreenPicture(int screenWidth, int screenHeight);
    ~OffscreenPicture();
    OffscreenPicture(const OffscreenPicture&) = delete;
    OffscreenPicture& operator=(const OffscreenPicture&) = delete;

    // False with error set when the picture cannot be made or written.
    bool save(const DrawList& list, int resolutionW, int resolutionH, PixelScale scale,
              const std::string& path, std::string& error);

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<PictureComposer> composer_;
};

} // namespace engine
