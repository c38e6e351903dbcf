#pragma once

#include "engine/render/CanvasBox.h"
#include "engine/render/DrawList.h"

namespace engine {

class Text;

// Appends one command per glyph: lines split at '\n', each aligned in the box, the block
// centred vertically; characters the font lacks are left out.
void drawText(const Text& text, const CanvasBox& box, DrawList& out);

} // namespace engine
