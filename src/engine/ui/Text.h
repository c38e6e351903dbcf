#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

#include <string>

namespace engine {

struct Font;

// A line (or lines, split at '\n') of pixel-font text inside its UiRect.
class Text : public Behaviour {
  public:
    Text() : Behaviour(Drawing::Text) {}

    enum class Align { Left, Center, Right };

    std::string text;
    const Font* font = nullptr;
    Rgba color;
    Align align = Align::Center;
    // Whole-pixel magnification of the font.
    int scale = 1;
    // Drawn one font pixel down and right beneath the text, so that it reads over a busy
    // picture; fully transparent (the default) draws none.
    Rgba shadowColor{0, 0, 0, 0};
    // Drawn one font pixel out on all eight sides, so that the text reads over any ground,
    // the brightest included; fully transparent (the default) draws none.
    Rgba outlineColor{0, 0, 0, 0};
};

} // namespace engine
