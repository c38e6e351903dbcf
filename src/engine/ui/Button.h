#pragma once

#include "engine/Behaviour.h"
#include "engine/UiAction.h"

namespace engine {

// A control pressed by putting the pointer down and lifting it over its UiRect. Pressing
// emits the event "button" {name} and calls onClick.
class Button : public Behaviour {
  public:
    UiAction onClick;
    bool interactable = true;

    // What a press does, for code and scripted input.
    void press();
};

} // namespace engine
