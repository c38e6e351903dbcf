#pragma once

#include "engine/Engine.h"
#include "engine/FixedStep.h"
#include "engine/KeyPad.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/HouseBanner.h"
#include "engine/sdl/MixerAudio.h"
#include "engine/sdl/PictureComposer.h"
#include "engine/sdl/PointerTracker.h"
#include "engine/sdl/SdlBrowser.h"
#include "engine/sdl/WindowPause.h"

#include <SDL.h>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The desktop window and its services. The host calls step() once a frame (a loop on the
// desktop, the browser's animation frame on the web); nothing in here loops by itself.
class WindowHost {
  public:
    // The window, or nullptr with error set when SDL cannot make one.
    static std::unique_ptr<WindowHost> open(std::string& error);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    Platform platform(Store& store) { return {audio_, store, banner_, browser_}; }
    // Gives the engine the window's size and draws its frames from now on.
    void attach(Engine& engine);
    // Events, input, one engine frame, the picture; false once the window is closed.
    bool step();

  private:
    WindowHost(SDL_Window* window, SDL_Renderer* renderer);
    void handle(const SDL_Event& event);
    void updateScreenSize();
    void applyVSync();
    // The window follows the display's full-screen choice on the desktop.
    void applyFullScreen();
    void handleKey(const SDL_KeyboardEvent& key);
    void handleController(const SDL_Event& event);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    MixerAudio audio_;
    HouseBanner banner_;
    SdlBrowser browser_;
    PointerTracker pointer_;
    WindowPause pause_;
    FixedStep stepper_;
    KeyPad keys_;
    std::vector<SDL_GameController*> controllers_;
    std::unique_ptr<PictureComposer> composer_;
    Engine* engine_ = nullptr;
    DrawList list_;
    int outputW_ = 0;
    int outputH_ = 0;
    int vSync_ = -1;
    Uint64 lastCounter_ = 0;
    bool quit_ = false;
};

} // namespace engine
