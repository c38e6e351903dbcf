#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/UiFocus.h"

#include <optional>
#include <string_view>

namespace engine {

class Behaviour;
class Button;
class Engine;
class Scene;
class Slider;

// The user interface's input: presses and drags on buttons and sliders, and whether the
// pointer is over a control.
class Ui {
  public:
    explicit Ui(Engine& engine) : engine_(&engine) {}
    // Once a frame before the starts: finds the control under the pointer, clicks buttons and
    // drags sliders.
    void process(Scene& scene);
    // The pointer's current position (down or not) is over a control.
    bool pointerOverControl() const { return pointerOverControl_; }
    // Where the keyboard's and gamepad's focus is, to be drawn; nullopt with none.
    std::optional<UiRect::Rect> focusedRect() const { return focus_.focusedRect(); }
    const Behaviour* focusedControl() const { return focus_.focused(); }

    // Presses the topmost active button of that name, as a click would; false when there is
    // none or it is not interactable.
    bool clickByName(Scene& scene, std::string_view name);
    // The centre of the topmost active UI object of that name in screen pixels (origin bottom
    // left), for input scripts that press and release there.
    std::optional<Vec2> screenCentreOf(Scene& scene, std::string_view name) const;

    // While held (a screen waits for a key to give an action), neither the pointer nor the keys
    // press or move anything.
    void setHeld(bool held) { held_ = held; }
    bool isHeld() const { return held_; }
    // The focus to the topmost, then leftmost, control, as a panel opens.
    void focusFirst(Scene& scene) { focus_.focusFirst(scene); }

    // A control (button, slider or pointer-blocking image) lies under the screen point.
    bool controlAtScreen(Scene& scene, Vec2 screenPoint) const;

  private:
    Vec2 toCanvas(Vec2 screenPoint) const;

    Engine* engine_;
    UiFocus focus_;
    bool pointerOverControl_ = false;
    bool held_ = false;
    Ref<Button> pressedButton_;
    Ref<Slider> draggedSlider_;
};

} // namespace engine
