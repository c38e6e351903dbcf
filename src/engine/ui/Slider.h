#pragma once

#include "engine/Behaviour.h"
#include "engine/UiAction.h"

namespace engine {

struct SpriteFrame;

// A horizontal slider over its UiRect: dragging sets the value from the pointer's x. A change
// emits "slider" {value} and calls onValueChanged with the new value.
class Slider : public Behaviour {
  public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UiAction onValueChanged;
    const SpriteFrame* trackSprite = nullptr;
    const SpriteFrame* fillSprite = nullptr;
    const SpriteFrame* handleSprite = nullptr;

    float value() const { return value_; }
    // Clamps (and rounds for whole numbers); calls onValueChanged only when the value changes.
    void setValue(float value);
    // Sets the value without calling onValueChanged.
    void setValueWithoutNotify(float value);

  private:
    float value_ = 0;
};

} // namespace engine
