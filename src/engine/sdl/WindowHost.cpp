#include "engine/sdl/WindowHost.h"

#include "engine/SameBits.h"
#include "engine/sdl/BannerStrip.h"
#include "engine/sdl/RendererChoice.h"
#include "engine/sdl/SdlKeys.h"
#include "engine/ui/Canvas.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>

namespace engine {

namespace {
constexpr int DefaultWidth = 480;
constexpr int DefaultHeight = 853;

std::optional<WindowPause::Change> pauseChange(Uint8 windowEvent) {
    using Change = WindowPause::Change;
    switch (windowEvent) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return Change::FocusLost;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return Change::FocusGained;
    case SDL_WINDOWEVENT_HIDDEN:
        return Change::Hidden;
    case SDL_WINDOWEVENT_SHOWN:
        return Change::Shown;
    case SDL_WINDOWEVENT_MINIMIZED:
        return Change::Minimized;
    case SDL_WINDOWEVENT_RESTORED:
        return Change::Restored;
    default:
        return std::nullopt;
    }
}

#ifndef __EMSCRIPTEN__
// Whether the renderer draws through an OpenGL that is itself a program on the processor.
bool drawsWithSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned);
    void* address = SDL_GL_GetProcAddress("glGetString");
    if (address == nullptr) {
        return false;
    }
    const auto getString = sameBits<GetString>(address);
    constexpr unsigned GlRenderer = 0x1F01;
    const auto* name = reinterpret_cast<const char*>(getString(GlRenderer));
    return name != nullptr && softwareGlRenderer(name);
}

// SDL's software renderer on the window's own pixels (MIT-SHM on X11), not on a texture of a
// software OpenGL, which SDL would otherwise take for accelerated.
SDL_Renderer* createWindowPixelsRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}
#endif

// The accelerated renderer; without a GPU, SDL's own software renderer straight on the
// window's pixels, unless the user chose a driver (SDL_RENDER_DRIVER). A software OpenGL
// samples a texture several times slower than SDL's copy loops and hands the window over by
// one more full-size copy: in a 480 x 853 window a frame costs about a quarter of the CPU.
SDL_Renderer* createRenderer(SDL_Window* window) {
#ifndef __EMSCRIPTEN__
    const bool driverChosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
#if defined(__linux__) && !defined(__ANDROID__)
    // With no GPU device at all the OpenGL can only be a software one: opening it (the driver
    // and LLVM, loaded and started) only to read its name would hold the first picture back by
    // most of a tenth of a second.
    if (!driverChosen && !gpuDeviceIn("/dev")) {
        return createWindowPixelsRenderer(window);
    }
#endif
#endif
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
#ifndef __EMSCRIPTEN__
    if (renderer != nullptr && !driverChosen && drawsWithSoftwareGl(renderer)) {
        SDL_DestroyRenderer(renderer);
        return createWindowPixelsRenderer(window);
    }
#endif
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    return renderer;
}

// 480 x 853, or the 9:16 window that fits the display's usable height.
SDL_Rect defaultWindowSize() {
    SDL_Rect usable{0, 0, DefaultWidth, DefaultHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h >= DefaultHeight + 64) {
        return {0, 0, DefaultWidth, DefaultHeight};
    }
    const int height = std::max(228, usable.h - 64);
    return {0, 0, height * 9 / 16, height};
}
} // namespace

std::unique_ptr<WindowHost> WindowHost::open(std::string& error) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    // Without a GPU, Mesa draws on the processor with a thread per core; for a canvas this
    // small and one scaled copy, waking them costs several times the drawing itself, so it
    // draws on the calling thread unless the user chose otherwise. GPU drivers ignore this.
    setenv("LP_NUM_THREADS", "0", 0);
#endif
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        return nullptr;
    }
    IMG_Init(IMG_INIT_PNG);
    // Without gamepads the game is still played with the keyboard and the pointer.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::cerr << "no gamepads: " << SDL_GetError() << '\n';
    }
    const SDL_Rect size = defaultWindowSize();
    SDL_Window* window =
        SDL_CreateWindow("Skyrotor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        IMG_Quit();
        SDL_Quit();
        return nullptr;
    }
    SDL_Renderer* renderer = createRenderer(window);
    if (renderer == nullptr) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        IMG_Quit();
        SDL_Quit();
        return nullptr;
    }
    return std::unique_ptr<WindowHost>(new WindowHost(window, renderer));
}

WindowHost::WindowHost(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer), composer_(std::make_unique<PictureComposer>(renderer)) {
}

WindowHost::~WindowHost() {
    if (engine_ != nullptr) {
        engine_->setDrawer(nullptr);
    }
    composer_.reset();
    for (SDL_GameController* controller : controllers_) {
        SDL_GameControllerClose(controller);
    }
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    IMG_Quit();
    SDL_Quit();
}

void WindowHost::attach(Engine& engine) {
    engine_ = &engine;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        engine.display().limitCanvasSide(std::min(info.max_texture_width, info.max_texture_height));
    }
    updateScreenSize();
    engine.setDrawer([this](Scene& scene) {
        buildDrawList(scene, engine_->display(), list_);
        if (auto anchor = banner_.shownAnchor()) {
            appendBannerStrip(list_, engine_->content(), *anchor);
        }
    });
    lastCounter_ = SDL_GetPerformanceCounter();
}

void WindowHost::updateScreenSize() {
    SDL_GetRendererOutputSize(renderer_, &outputW_, &outputH_);
    if (engine_ != nullptr) {
        engine_->resizeScreen(outputW_, outputH_);
    }
}

// The renderer's vertical sync follows the display settings whenever they change.
void WindowHost::applyVSync() {
    const int wanted = engine_->display().vSyncCount() > 0 ? 1 : 0;
    if (wanted == vSync_) {
        return;
    }
    vSync_ = wanted;
#if SDL_VERSION_ATLEAST(2, 0, 18)
    SDL_RenderSetVSync(renderer_, wanted);
#endif
}

void WindowHost::applyFullScreen() {
    const Display& display = engine_->display();
    if (!display.desktop()) {
        return;
    }
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (full != display.fullScreen()) {
        SDL_SetWindowFullscreen(window_, display.fullScreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}

void WindowHost::handleKey(const SDL_KeyboardEvent& key) {
    const bool down = key.type == SDL_KEYDOWN;
    if (down && key.repeat != 0) {
        return;
    }
    if (down && key.keysym.sym == SDLK_F11) {
        Display& display = engine_->display();
        display.setFullScreen(!display.fullScreen());
    } else if (auto mapped = keyOf(key.keysym.scancode)) {
        keys_.key(*mapped, down);
    }
}

void WindowHost::handleController(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
            controllers_.push_back(controller);
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        std::erase_if(controllers_, [&event](SDL_GameController* controller) {
            const bool gone = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) ==
                              event.cdevice.which;
            if (gone) {
                SDL_GameControllerClose(controller);
            }
            return gone;
        });
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (auto button = padButtonOf(event.cbutton.button)) {
            keys_.padButton(*button, event.type == SDL_CONTROLLERBUTTONDOWN);
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ||
            event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
            SDL_GameController* controller = SDL_GameControllerFromInstanceID(event.caxis.which);
            if (controller != nullptr) {
                constexpr float Full = 32767.0f;
                // SDL's y grows downwards; the game's grows up the screen.
                keys_.stick(static_cast<float>(
                                SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX)) /
                                Full,
                            -static_cast<float>(
                                SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY)) /
                                Full);
            }
        }
        break;
    default:
        break;
    }
}

void WindowHost::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        composer_->forgetTextures();
        break;
    case SDL_WINDOWEVENT:
        // Full-screen switches and rotations arrive as size changes too.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            updateScreenSize();
        } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            // What was uncovered is drawn again.
            composer_->forgetPicture();
        } else if (auto change = pauseChange(event.window.event)) {
            // The game stands still until the window is back, and then shows its pause panel.
            if (*change == WindowPause::Change::FocusLost) {
                engine_->input().requestPause(Input::Source::Focus);
            }
            engine_->setPaused(pause_.apply(*change));
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event.key);
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
        handleController(event);
        break;
    default:
        pointer_.handle(event, window_);
        break;
    }
}

bool WindowHost::step() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed = static_cast<double>(now - lastCounter_) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    keys_.setControls(engine_->input().controls());
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        handle(event);
    }
    if (quit_ || engine_->quitRequested()) {
        return false;
    }
    applyFullScreen();
    Display& display = engine_->display();
    const PictureLayout layout =
        layoutPicture(Canvas::width(display), Canvas::height(display),
                      static_cast<float>(display.resolutionWidth()),
                      static_cast<float>(display.resolutionHeight()), static_cast<float>(outputW_),
                      static_cast<float>(outputH_), display.pixelScale());
    Input::Sample input;
    input.down = pointer_.down();
    input.position = windowToScreen(pointer_.position(), layout.canvasInOutput,
                                    static_cast<float>(display.screenWidth()),
                                    static_cast<float>(display.screenHeight()));
    applyVSync();
    for (int steps = stepper_.advance(elapsed * static_cast<double>(engine_->pace())); steps > 0;
         --steps) {
        // Presses reach the first step only; what is held, every step.
        keys_.fill(input);
        engine_->input().beginFrame(input);
        pointer_.frameTaken();
        engine_->frame(static_cast<float>(FixedStep::Step));
    }
    // The window keeps what it shows: a frame that would draw the same picture (no step, the
    // title standing still, the pause) draws nothing, unless the loop needs the present's wait
    // for its pace (the browser's animation frames pace it, a frame rate the desktop loop).
#ifdef __EMSCRIPTEN__
    const bool paced = true;
#else
    const bool paced = display.targetFrameRate() > 0;
#endif
    if (paced && composer_->shows(list_, display.resolutionWidth(), display.resolutionHeight(),
                                  outputW_, outputH_, display.pixelScale())) {
        return true;
    }
    composer_->compose(list_, display.resolutionWidth(), display.resolutionHeight(), outputW_,
                       outputH_, display.pixelScale());
    SDL_RenderPresent(renderer_);
    return true;
}

} // namespace engine
