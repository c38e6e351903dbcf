#pragma once

#include "engine/PixelScale.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace engine {

// The screen the game is shown on and the settings the game asks of it.
class Display {
  public:
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    // Set by the backend when the window or the headless screen has its size (through
    // Engine::resizeScreen once the game runs). A resolution rule, if set, picks the
    // resolution for the new size again.
    void setScreenSize(int width, int height) {
        screenWidth_ = width;
        screenHeight_ = height;
        if (rule_) {
            const Resolution r = rule_(width, height);
            resolutionWidth_ = r.width;
            resolutionHeight_ = r.height;
        }
    }

    struct Resolution {
        int width = 0;
        int height = 0;
    };
    using ResolutionRule = std::function<Resolution(int screenWidth, int screenHeight)>;
    // The resolution follows the screen from now on: requested for the current size at once,
    // and again whenever the size changes (a resize, a full-screen switch, a rotation).
    void followScreen(ResolutionRule rule, bool fullScreen) {
        rule_ = std::move(rule);
        fullScreen_ = fullScreen;
        setScreenSize(screenWidth_, screenHeight_);
    }

    // The resolution the game asks to render at: the canvas is scaled into it by whole
    // multiples, and it into the window keeping its aspect; the pointer maps back the same way.
    int resolutionWidth() const { return resolutionWidth_ > 0 ? resolutionWidth_ : screenWidth_; }
    int resolutionHeight() const {
        return resolutionHeight_ > 0 ? resolutionHeight_ : screenHeight_;
    }
    bool fullScreen() const { return fullScreen_; }
    // A desktop window follows it at once (F11 switches it there too).
    void setFullScreen(bool on) { fullScreen_ = on; }

    // The game runs in a desktop window, where the player chooses full screen or a window, the
    // pixel scale and vertical sync, and may quit from the title; a browser's page offers
    // none of it.
    bool desktop() const { return desktop_; }
    void setDesktop(bool desktop) { desktop_ = desktop; }

    PixelScale pixelScale() const { return pixelScale_; }
    void setPixelScale(PixelScale scale) { pixelScale_ = scale; }

    // The canvas is never made larger than this a side: on a screen of extreme shape
    // (16384 x 1) it would take gigabytes and more than any renderer's largest texture. The
    // window lowers it to what its renderer makes.
    static constexpr int LargestCanvasSide = 4096;
    int largestCanvasSide() const { return largestCanvasSide_; }
    // A renderer's largest texture side; 0 (no limit known) keeps the engine's own.
    void limitCanvasSide(int side) {
        if (side > 0) {
            largestCanvasSide_ = std::clamp(side, 256, LargestCanvasSide);
        }
    }

    int vSyncCount() const { return vSyncCount_; }
    void setVSyncCount(int count) { vSyncCount_ = count; }
    // Frames a second the loop aims at; -1 for as fast as the platform goes.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  private:
    int screenWidth_ = 1280;
    int screenHeight_ = 2280;
    int resolutionWidth_ = 0;
    int resolutionHeight_ = 0;
    bool fullScreen_ = false;
    PixelScale pixelScale_ = PixelScale::Fill;
    bool desktop_ = false;
    int largestCanvasSide_ = LargestCanvasSide;
    int vSyncCount_ = 1;
    int targetFrameRate_ = -1;
    ResolutionRule rule_;
};

} // namespace engine
