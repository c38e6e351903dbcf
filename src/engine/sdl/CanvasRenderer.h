#pragma once

#include "engine/render/DrawList.h"

#include <SDL.h>
#include <unordered_map>

namespace engine {

struct SpriteSheet;

// Draws a DrawList onto the renderer's current target, one canvas pixel to one target pixel.
// The window and the headless screenshots both draw through this, so they look the same.
class CanvasRenderer {
  public:
    explicit CanvasRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~CanvasRenderer();
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    void draw(const DrawList& list);

  private:
    // The sheet's image as a texture, loaded once; nullptr (said once on stderr) if it fails.
    SDL_Texture* textureFor(const SpriteSheet& sheet);
    void drawCommand(const DrawCommand& command);

    SDL_Renderer* renderer_;
    std::unordered_map<const SpriteSheet*, SDL_Texture*> textures_;
};

} // namespace engine
