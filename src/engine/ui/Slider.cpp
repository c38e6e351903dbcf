/*
 * Holds a slider's value to its range and converts between that value and the handle's place.
 * Every write goes through constrained, and dragTo, the inverse of handleCentreX, ends in
 * setValue, so a drag notifies as other changes do.
 */
#include "engine/ui/Slider.h"

#include "engine/Content.h"
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::onCreated() {
    value_ = constrained(value_);
}

float Slider::constrained(float value) const {
    // The ends may be given in reverse, which makes the value fall from left to right; std::clamp
    // needs them in order.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    const float clamped = std::clamp(value, low, high);
    // A range such as 0.2 to 0.8 holds no whole number, so the value stays fractional.
    if (!wholeNumbers || std::ceil(low) > std::floor(high)) {
        return clamped;
    }
    // Rounding can leave the range: 2.5 in 0 to 2.5 rounds to 3 and is brought back to 2.
    return std::clamp(std::round(clamped), std::ceil(low), std::floor(high));
}

void Slider::setValue(float value) {
    // NaN never equals the stored value, so it would pass the test for a change on each call.
    if (std::isnan(value)) {
        return;
    }
    const float next = constrained(value);
    if (next == value_) {
        return;
    }
    value_ = next;
    engine().events().emit("slider", {{"value", value_}});
    onValueChanged(value_);
}

void Slider::setValueWithoutNotify(float value) {
    if (!std::isnan(value)) {
        value_ = constrained(value);
    }
}

float Slider::handleWidth() const {
    return handleSprite != nullptr ? static_cast<float>(handleSprite->w) : 0.0f;
}

float Slider::handleCentreX(const UiRect::Rect& rect) const {
    const float span = maxValue - minValue;
    const float fraction = span != 0 ? (value_ - minValue) / span : 0.0f;
    const float travel = std::max(0.0f, rect.w - handleWidth());
    return rect.x + handleWidth() / 2 + fraction * travel;
}

void Slider::dragTo(float canvasX, const UiRect::Rect& rect) {
    const float travel = rect.w - handleWidth();
    // A handle as wide as the rect has nowhere to go, and the division below needs a travel above
    // zero.
    if (travel <= 0) {
        return;
    }
    const float fraction = std::clamp((canvasX - rect.x - handleWidth() / 2) / travel, 0.0f, 1.0f);
    setValue(minValue + fraction * (maxValue - minValue));
}

} // namespace engine
