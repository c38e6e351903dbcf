#pragma once

#include "engine/render/DrawList.h"

namespace engine {

// The frame around a canvas shown by whole multiples, as a picture of its own in canvas
// pixels: surroundW x surroundH, with the canvas's top left at (canvasX, canvasY). The panel
// sprite is tiled on the canvas's grid (from the canvas's left edge up to the band's right
// edge, from there on from the band's right edge, and up from the canvas's bottom, as the
// side panels tile), so the margins continue the canvas's own frame without a seam; the
// rails run down the band's edges for the whole height. Where the canvas lies, nothing is
// drawn but what the tiling covers anyway.
void buildSurroundList(const DrawList::Surround& look, float canvasW, float canvasH, int canvasX,
                       int canvasY, int surroundW, int surroundH, DrawList& out);

} // namespace engine
