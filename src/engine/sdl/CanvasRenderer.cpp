/*
 * Plays a draw list back through an SDL renderer: the target is cleared, then the commands run in
 * list order, so later ones cover earlier ones. A command without a sheet becomes a filled
 * rectangle; the others copy part of a texture that is loaded at the sheet's first use and kept
 * until the destructor. Textures are keyed by the sheet's address, so a sheet must not move while
 * this object lives, and the renderer must outlive it.
 */
#include "engine/sdl/CanvasRenderer.h"

#include "engine/Content.h"
#include "engine/EscapedText.h"
#include "engine/sdl/MediaDecoder.h"

#include <SDL_image.h>
#include <iostream>

namespace engine {

namespace {
// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. Clamping first keeps the cast within a
// Uint8.
Uint8 channel(float value) {
    const float clamped = value < 0 ? 0 : (value > 1 ? 1 : value);
    return static_cast<Uint8>(clamped * 255.0f + 0.5f);
}
} // namespace

CanvasRenderer::~CanvasRenderer() {
    for (auto& [sheet, texture] : textures_) {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
    }
}

SDL_Texture* CanvasRenderer::textureFor(const SpriteSheet& sheet) {
    auto [it, inserted] = textures_.try_emplace(&sheet, nullptr);
    if (inserted) {
        // SDL reads this hint when a texture is created, so it must be set before the load; "0"
        // keeps pixels sharp.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
        std::string why;
        const auto bytes = mediaBytes(sheet.imagePath, why);
        it->second = bytes ? IMG_LoadTexture_RW(renderer_, readerOf(*bytes), 1) : nullptr;
        if (it->second == nullptr) {
            std::cerr << escapedLine(sheet.imagePath +
                                     ": cannot load the image: " + (bytes ? IMG_GetError() : why))
                      << '\n';
        } else {
            SDL_SetTextureBlendMode(it->second, SDL_BLENDMODE_BLEND);
        }
    }
    return it->second;
}

void CanvasRenderer::draw(const DrawList& list) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, channel(list.clear.r), channel(list.clear.g),
                           channel(list.clear.b), channel(list.clear.a));
    SDL_RenderClear(renderer_);
    // Rectangles use the renderer's blend mode, while textures carry their own from textureFor.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& command : list.commands) {
        drawCommand(command);
    }
}

void CanvasRenderer::drawCommand(const DrawCommand& c) {
    const SDL_FRect dest{c.x, c.y, c.w, c.h};
    if (c.sheet == nullptr) {
        SDL_SetRenderDrawColor(renderer_, channel(c.color.r), channel(c.color.g),
                               channel(c.color.b), channel(c.color.a));
        SDL_RenderFillRectF(renderer_, &dest);
        return;
    }
    SDL_Texture* texture = textureFor(*c.sheet);
    if (texture == nullptr) {
        return;
    }
    // Tint and alpha stay on the texture, which commands share, so each copy sets them again or it
    // would inherit the previous command's.
    SDL_SetTextureColorMod(texture, channel(c.color.r), channel(c.color.g), channel(c.color.b));
    SDL_SetTextureAlphaMod(texture, channel(c.color.a));
    const SDL_Rect source{c.sx, c.sy, c.sw, c.sh};
    const SDL_FPoint pivot{c.pivotX, c.pivotY};
    int flip = SDL_FLIP_NONE;
    if (c.flipX) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (c.flipY) {
        flip |= SDL_FLIP_VERTICAL;
    }
    SDL_RenderCopyExF(renderer_, texture, &source, &dest, static_cast<double>(c.angle), &pivot,
                      static_cast<SDL_RendererFlip>(flip));
}

} // namespace engine
