#pragma once

namespace engine {

// The screen the game is shown on and the settings the game asks of it.
class Display {
  public:
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    // Set by the backend when the window or the headless screen has its size.
    void setScreenSize(int width, int height) {
        screenWidth_ = width;
        screenHeight_ = height;
    }

    // The resolution the game asks to render at; on the desktop, the size the canvas is
    // rendered at before it is scaled into the window.
    void requestResolution(int width, int height, bool fullScreen) {
        resolutionWidth_ = width;
        resolutionHeight_ = height;
        fullScreen_ = fullScreen;
    }
    int resolutionWidth() const { return resolutionWidth_ > 0 ? resolutionWidth_ : screenWidth_; }
    int resolutionHeight() const {
        return resolutionHeight_ > 0 ? resolutionHeight_ : screenHeight_;
    }
    bool fullScreen() const { return fullScreen_; }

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
    int vSyncCount_ = 1;
    int targetFrameRate_ = -1;
};

} // namespace engine
