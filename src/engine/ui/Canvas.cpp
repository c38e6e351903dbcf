#include "engine/ui/Canvas.h"

#include "engine/Display.h"

#include <algorithm>

namespace engine {

float Canvas::width(const Display& display) {
    return Height * static_cast<float>(display.screenWidth()) /
           static_cast<float>(std::max(1, display.screenHeight()));
}

} // namespace engine
