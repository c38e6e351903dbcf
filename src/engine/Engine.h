#pragma once

#include "engine/AudioDevice.h"
#include "engine/BannerService.h"
#include "engine/Browser.h"
#include "engine/Calendar.h"
#include "engine/Clock.h"
#include "engine/Content.h"
#include "engine/Display.h"
#include "engine/EventLog.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/Store.h"
#include "engine/ui/Ui.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// The services a backend provides: the window's or the headless ones.
struct Platform {
    AudioDevice& audio;
    Store& store;
    BannerService& banner;
    Browser& browser;
};

// The engine: its services, the current scene and the frame. The host (the SDL loop, the
// headless runner, a browser's animation frame, a test) sets the pointer and calls frame()
// once per frame; nothing here blocks or loops by itself.
class Engine {
  public:
    Engine(const Content& content, const Registry& registry, Platform platform,
           std::uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    Display& display() { return display_; }
    EventLog& events() { return events_; }
    Ui& ui() { return ui_; }
    AudioDevice& audio() const { return platform_.audio; }
    Store& store() const { return storeOverride_ != nullptr ? *storeOverride_ : platform_.store; }
    BannerService& banner() const { return platform_.banner; }
    Browser& browser() const { return platform_.browser; }
    const Content& content() const { return *content_; }
    const Registry& registry() const { return *registry_; }

    Scene* scene() { return scene_.get(); }
    // Replaces the current scene at the end of this frame.
    void loadScene(std::string name) { pendingScene_ = std::move(name); }
    // Replaces the current scene now; for the host, before the first frame.
    void loadSceneNow(const std::string& name);
    // An empty scene, for tests and tools that build their objects in code.
    Scene& startEmptyScene(const std::string& name);
    std::optional<std::string> pendingScene() const { return pendingScene_; }

    // The screen (window, canvas element, headless screen) is now width x height pixels: the
    // display works its resolution out again and the event "resize" says what came of it.
    void resizeScreen(int width, int height);

    // Called between the contacts and the end-of-frame waits to draw the scene.
    void setDrawer(std::function<void(Scene&)> drawer) { drawer_ = std::move(drawer); }
    // Called at the start of every frame that runs, once its input is taken, with the frame's
    // unscaled seconds; answers the seconds the frame runs on. A recorder notes them, a
    // replay puts back the recorded ones.
    void setFrameTap(std::function<float(float dt)> tap) { frameTap_ = std::move(tap); }
    // Called as a scene is about to be built, once the previous one is gone: the moment a
    // recording of that scene starts from.
    void setSceneTap(std::function<void(const std::string& name)> tap) {
        sceneTap_ = std::move(tap);
    }
    // The day it is where the player is, for dating records; a test fixes it.
    CalendarDate today() const { return today_ ? today_() : localToday(); }
    void setToday(std::function<CalendarDate()> today) { today_ = std::move(today); }
    // Stands in for the platform's store until cleared with nullptr: a demo plays on a
    // throw-away one.
    void setStoreOverride(Store* store) { storeOverride_ = store; }

    // While paused (the window lost focus) frames neither run nor advance the clock.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    // The game's own pause holds the sound too, whether or not the engine is paused.
    void setSoundHeld(bool held);

    // Seconds of play per second of real time, 0.5 to 1: a window's or browser's loop runs its
    // fixed steps this much slower (a speed assist), so every step is the same as at full
    // speed and a replay plays back alike. Each new scene starts at 1.
    float pace() const { return pace_; }
    void setPace(float pace);

    // The player asked to leave the game (the title's Quit): the host ends its run.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // One frame of dt unscaled seconds: ui, starts, updates, sequences, contacts, drawing,
    // end-of-frame waits, removals, then a requested scene change.
    void frame(float dt);

  private:
    void replaceScene(const std::string& name);
    // One line, the first time the screen's shape asks for more canvas than the display makes.
    void sayWhenCanvasCapped();

    const Content* content_;
    const Registry* registry_;
    Platform platform_;
    Clock clock_;
    Input input_;
    Random random_;
    Display display_;
    EventLog events_;
    Ui ui_;
    std::unique_ptr<Scene> scene_;
    std::optional<std::string> pendingScene_;
    std::function<void(Scene&)> drawer_;
    std::function<float(float)> frameTap_;
    std::function<void(const std::string&)> sceneTap_;
    std::function<CalendarDate()> today_;
    Store* storeOverride_ = nullptr;
    bool paused_ = false;
    bool soundHeld_ = false;
    bool quitRequested_ = false;
    float pace_ = 1;
    bool canvasCapSaid_ = false;
};

} // namespace engine
