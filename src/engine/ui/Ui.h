#pragma once

#include "engine/Math.h"

namespace engine {

class Engine;
class Scene;

// The user interface's input: presses and drags on buttons and sliders, and whether the
// pointer is over a control.
class Ui {
  public:
    explicit Ui(Engine& engine) : engine_(&engine) {}
    void process(Scene& scene);
    bool pointerOverControl() const { return pointerOverControl_; }

  private:
    Engine* engine_;
    bool pointerOverControl_ = false;
};

} // namespace engine
