/*
 * Drives the current scene through one frame at a time and swaps scenes. A scene requested during
 * a frame is only noted, and the swap happens after the last step, when the old scene's objects
 * are no longer running. Both ways of loading by name meet in replaceScene, which builds on
 * startEmptyScene. Pausing and holding the sound are separate flags that together decide whether
 * audio is silent.
 */
#include "engine/Engine.h"

#include "engine/EscapedText.h"
#include "engine/render/CanvasLayout.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

namespace engine {

Engine::Engine(const Content& content, const Registry& registry, Platform platform,
               std::uint64_t seed)
    : content_(&content), registry_(&registry), platform_(platform), random_(seed), events_(clock_),
      ui_(*this) {}

Engine::~Engine() {
    // Members are destroyed in reverse order, so otherwise the callbacks declared after scene_
    // would be gone before the scene.
    scene_.reset();
}

void Engine::loadSceneNow(const std::string& name) {
    // Drops an earlier request, which would otherwise replace this scene at the end of the next
    // frame.
    pendingScene_.reset();
    replaceScene(name);
}

Scene& Engine::startEmptyScene(const std::string& name) {
    scene_.reset();
    if (sceneTap_) {
        sceneTap_(name);
    }
    scene_ = std::make_unique<Scene>(*this, name);
    events_.markSceneStart();
    events_.emit("scene", {{"name", name}});
    return *scene_;
}

void Engine::replaceScene(const std::string& name) {
    // Looked up before anything is torn down, so an unknown name throws with the current scene
    // still in place.
    const Template* t = content_->findScene(name);
    if (t == nullptr) {
        throw std::runtime_error("no scene named '" + escapedText(name) + "' in the content");
    }
    pace_ = 1;
    Scene& scene = startEmptyScene(name);
    scene.populate(*t);
}

void Engine::setPace(float pace) {
    pace_ = std::clamp(pace, 0.5f, 1.0f);
}

void Engine::resizeScreen(int width, int height) {
    if (width <= 0 || height <= 0 ||
        (width == display_.screenWidth() && height == display_.screenHeight())) {
        return;
    }
    display_.setScreenSize(width, height);
    const float canvasW = Canvas::width(display_);
    const float canvasH = Canvas::height(display_);
    const PictureLayout layout =
        layoutPicture(canvasW, canvasH, static_cast<float>(display_.resolutionWidth()),
                      static_cast<float>(display_.resolutionHeight()), static_cast<float>(width),
                      static_cast<float>(height), display_.pixelScale());
    // The scale is output pixels per canvas pixel: a canvas 200 high drawn 800 high gives 4.
    events_.emit("resize", {{"width", width},
                            {"height", height},
                            {"canvas_width", canvasW},
                            {"canvas_height", canvasH},
                            {"scale", layout.canvasInOutput.h / canvasH}});
}

void Engine::sayWhenCanvasCapped() {
    if (canvasCapSaid_ || !Canvas::capped(display_)) {
        return;
    }
    canvasCapSaid_ = true;
    std::cerr << "screen " << display_.screenWidth() << "x" << display_.screenHeight()
              << ": the picture is capped at " << Canvas::width(display_) << "x"
              << Canvas::height(display_)
              << " canvas pixels, the most the renderer makes, and letterboxed\n";
}

void Engine::setPaused(bool paused) {
    if (paused_ != paused) {
        paused_ = paused;
        input_.setPaused(paused);
        // Resuming leaves the sound paused while the game still holds it.
        audio().setPaused(paused_ || soundHeld_);
    }
}

void Engine::setSoundHeld(bool held) {
    if (soundHeld_ != held) {
        soundHeld_ = held;
        audio().setPaused(paused_ || soundHeld_);
    }
}

void Engine::frame(float dt) {
    if (paused_ || !scene_) {
        return;
    }
    if (frameTap_) {
        // Replaced before the clock advances, so the whole frame runs on the tap's seconds.
        dt = frameTap_(dt);
    }
    clock_.advance(dt);
    sayWhenCanvasCapped();
    Scene& scene = *scene_;
    ui_.process(scene);
    scene.runStarts();
    scene.runUpdates();
    scene.resumeSequences();
    scene.runContacts();
    if (drawer_) {
        drawer_(scene);
    }
    scene.resumeEndOfFrame();
    scene.runRemovals();
    if (pendingScene_) {
        // Copied and cleared first, so a request made while the new scene is being built survives
        // until the next frame ends.
        const std::string name = *pendingScene_;
        pendingScene_.reset();
        replaceScene(name);
    }
}

} // namespace engine
