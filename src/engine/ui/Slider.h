#pragma once

#include "engine/Behaviour.h"
#include "engine/UiAction.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Registry;
struct SpriteFrame;

// A horizontal slider over its UiRect: dragging sets the value from the pointer's x. A change
// emits "slider" {value} and calls onValueChanged with the new value.
class Slider : public Behaviour {
  public:
    Slider() : Behaviour(Drawing::Slider) {}

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UiAction onValueChanged;
    const SpriteFrame* trackSprite = nullptr;
    const SpriteFrame* fillSprite = nullptr;
    const SpriteFrame* handleSprite = nullptr;

    // Content's value is held to the range like any other.
    void onCreated() override;

    float value() const { return value_; }
    // Clamps (and rounds for whole numbers); calls onValueChanged only when the value changes.
    void setValue(float value);
    // Sets the value without calling onValueChanged.
    void setValueWithoutNotify(float value);

    // The handle's width in canvas pixels (its sprite's, or none without one).
    float handleWidth() const;
    // Where the handle's centre sits for the current value, in canvas x over rect.
    float handleCentreX(const UiRect::Rect& rect) const;
    // Sets the value that puts the handle's centre at canvas x (clamped to the ends).
    void dragTo(float canvasX, const UiRect::Rect& rect);

  private:
    friend void registerEngineBehaviours(Registry& registry);
    float constrained(float value) const;

    float value_ = 0;
};

} // namespace engine
