#pragma once

#include "engine/render/DrawList.h"

namespace engine {

// Appends every canvas by sortOrder, each one's active subtree in tree order: images, texts
// and sliders over their UiRects, converted to the draw list's y-down pixels.
void drawUi(Scene& scene, DrawList& out);

} // namespace engine
