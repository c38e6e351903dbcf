#include "engine/sdl/PictureComposer.h"

#include "engine/render/SurroundList.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace engine {

namespace {

void destroy(SDL_Texture*& texture) {
    if (texture != nullptr) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
}

// Copies the texture's cells [col0, col1) x [row0, row1), each scale output pixels a side,
// with the texture's origin at (originX, originY) in the output.
void copyCells(SDL_Renderer* renderer, SDL_Texture* texture, int col0, int row0, int col1, int row1,
               int originX, int originY, int scale) {
    if (col1 <= col0 || row1 <= row0) {
        return;
    }
    const SDL_Rect source{col0, row0, col1 - col0, row1 - row0};
    const SDL_Rect dest{originX + col0 * scale, originY + row0 * scale, source.w * scale,
                        source.h * scale};
    SDL_RenderCopy(renderer, texture, &source, &dest);
}

// Fills black what of the output lies outside inner, which the canvas's copy covers.
void fillOutside(SDL_Renderer* renderer, const SDL_Rect& inner, int outputW, int outputH) {
    const int left = std::clamp(inner.x, 0, outputW);
    const int top = std::clamp(inner.y, 0, outputH);
    const int right = std::clamp(inner.x + inner.w, left, outputW);
    const int bottom = std::clamp(inner.y + inner.h, top, outputH);
    const SDL_Rect bars[] = {{0, 0, outputW, top},
                             {0, bottom, outputW, outputH - bottom},
                             {0, top, left, bottom - top},
                             {right, top, outputW - right, bottom - top}};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    for (const SDL_Rect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) {
            SDL_RenderFillRect(renderer, &bar);
        }
    }
}

} // namespace

PictureComposer::PictureComposer(SDL_Renderer* renderer)
    : renderer_(renderer), canvasRenderer_(renderer) {}

PictureComposer::~PictureComposer() {
    destroy(canvas_);
    destroy(surround_);
}

void PictureComposer::forgetTextures() {
    destroy(canvas_);
    destroy(surround_);
    surroundKey_ = {};
    shown_.valid = false;
}

bool PictureComposer::shows(const DrawList& list, int resolutionW, int resolutionH, int outputW,
                            int outputH, PixelScale scale) const {
    return shown_.valid && shown_.resolutionW == resolutionW && shown_.resolutionH == resolutionH &&
           shown_.outputW == outputW && shown_.outputH == outputH && shown_.scale == scale &&
           shown_.list == list;
}

SDL_Texture* PictureComposer::targetTexture(SDL_Texture*& texture, int w, int h) {
    if (texture != nullptr) {
        int currentW = 0;
        int currentH = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &currentW, &currentH);
        if (currentW == w && currentH == h) {
            return texture;
        }
        destroy(texture);
    }
    // Nearest neighbour: every canvas pixel becomes a block of whole window pixels.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (texture == nullptr) {
        std::cerr << "cannot make a " << w << "x" << h << " picture: " << SDL_GetError() << '\n';
    } else {
        // The picture is opaque: copied over the window without reading what was there.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    }
    return texture;
}

bool PictureComposer::prepareSurround(const DrawList& list, const SDL_Rect& dest, int scale,
                                      int outputW, int outputH) {
    if (list.surround.panel == nullptr || scale < 1) {
        return false;
    }
    // The surround's cells lie on the canvas's grid: its origin is the last whole cell left of
    // and above the output's corner.
    const int cellsLeft = (dest.x + scale - 1) / scale;
    const int cellsAbove = (dest.y + scale - 1) / scale;
    const int originX = dest.x - cellsLeft * scale;
    const int originY = dest.y - cellsAbove * scale;
    const SurroundKey key{list.surround,
                          list.canvasWidth,
                          list.canvasHeight,
                          cellsLeft,
                          cellsAbove,
                          (outputW - originX + scale - 1) / scale,
                          (outputH - originY + scale - 1) / scale};
    if (key.w <= 0 || key.h <= 0) {
        return false;
    }
    const bool fresh = surround_ == nullptr || !(key == surroundKey_);
    SDL_Texture* texture = targetTexture(surround_, key.w, key.h);
    if (texture == nullptr) {
        return false;
    }
    if (fresh) {
        buildSurroundList(list.surround, list.canvasWidth, list.canvasHeight, cellsLeft, cellsAbove,
                          key.w, key.h, surroundList_);
        SDL_SetRenderTarget(renderer_, texture);
        canvasRenderer_.draw(surroundList_);
        surroundKey_ = key;
    }
    return true;
}

void PictureComposer::copySurround(const SDL_Rect& dest, int scale) {
    const SurroundKey& key = surroundKey_;
    const int originX = dest.x - key.canvasX * scale;
    const int originY = dest.y - key.canvasY * scale;
    const int right = key.canvasX + dest.w / scale;
    const int below = key.canvasY + dest.h / scale;
    // Above, below, then beside the canvas.
    copyCells(renderer_, surround_, 0, 0, key.w, key.canvasY, originX, originY, scale);
    copyCells(renderer_, surround_, 0, below, key.w, key.h, originX, originY, scale);
    copyCells(renderer_, surround_, 0, key.canvasY, key.canvasX, below, originX, originY, scale);
    copyCells(renderer_, surround_, right, key.canvasY, key.w, below, originX, originY, scale);
}

void PictureComposer::compose(const DrawList& list, int resolutionW, int resolutionH, int outputW,
                              int outputH, PixelScale scale) {
    shown_.list = list;
    shown_.resolutionW = resolutionW;
    shown_.resolutionH = resolutionH;
    shown_.outputW = outputW;
    shown_.outputH = outputH;
    shown_.scale = scale;
    shown_.valid = true;
    const int canvasW = static_cast<int>(std::ceil(list.canvasWidth));
    const int canvasH = static_cast<int>(std::ceil(list.canvasHeight));
    SDL_Texture* canvas = targetTexture(canvas_, canvasW, canvasH);
    if (canvas != nullptr) {
        SDL_SetRenderTarget(renderer_, canvas);
        canvasRenderer_.draw(list);
    }
    const PlacedRect placed =
        layoutPicture(list.canvasWidth, list.canvasHeight, static_cast<float>(resolutionW),
                      static_cast<float>(resolutionH), static_cast<float>(outputW),
                      static_cast<float>(outputH), scale)
            .canvasInOutput;
    const float factor = placed.h / list.canvasHeight;
    const auto wholeFactor = static_cast<int>(std::lround(factor));
    const bool whole = scale == PixelScale::Whole && wholeFactor >= 1 &&
                       std::abs(factor - static_cast<float>(wholeFactor)) < 1e-3f;
    // The canvas's last, partly shown, column and row hold only frame and bars: by whole
    // multiples the margins take over where they end, on the same grid.
    const int shownW = std::max(1, static_cast<int>(std::floor(list.canvasWidth + 1e-3f)));
    const int shownH = std::max(1, static_cast<int>(std::floor(list.canvasHeight + 1e-3f)));
    const SDL_Rect wholeDest{static_cast<int>(placed.x), static_cast<int>(placed.y),
                             shownW * wholeFactor, shownH * wholeFactor};
    const bool surround = whole && prepareSurround(list, wholeDest, wholeFactor, outputW, outputH);
    SDL_SetRenderTarget(renderer_, nullptr);
    if (canvas == nullptr) {
        fillOutside(renderer_, {}, outputW, outputH);
        return;
    }
    // The copy covers its part of the output: only the rest is filled, not the whole output
    // first (a software driver writes every pixel of a clear).
    if (whole) {
        if (surround) {
            copySurround(wholeDest, wholeFactor);
        } else {
            fillOutside(renderer_, wholeDest, outputW, outputH);
        }
        const SDL_Rect source{0, 0, shownW, shownH};
        SDL_RenderCopy(renderer_, canvas, &source, &wholeDest);
        return;
    }
    // The texture is whole pixels wide; the canvas's fraction of a pixel hangs off the edge.
    const SDL_FRect dest{placed.x, placed.y, static_cast<float>(canvasW) * factor,
                         static_cast<float>(canvasH) * factor};
    // Every output pixel the copy may leave out, an edge pixel it covers only in part included.
    const int left = static_cast<int>(std::ceil(dest.x));
    const int top = static_cast<int>(std::ceil(dest.y));
    fillOutside(renderer_,
                {left, top, static_cast<int>(std::floor(dest.x + dest.w)) - left,
                 static_cast<int>(std::floor(dest.y + dest.h)) - top},
                outputW, outputH);
    SDL_RenderCopyF(renderer_, canvas, nullptr, &dest);
}

} // namespace engine
