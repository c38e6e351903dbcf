#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

#include <string>

namespace engine {

struct Font;

// A line (or lines, split at '\n') of pixel-font text inside its UiRect.
class Text : public Behaviour {
  public:
    enum class Align { Left, Center, Right };

    std::string text;
    const Font* font = nullptr;
    Rgba color;
    Align align = Align::Center;
    // Whole-pixel magnification of the font.
    int scale = 1;
};

} // namespace engine
