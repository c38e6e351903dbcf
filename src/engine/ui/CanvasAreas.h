#pragma once

#include "engine/ui/UiRect.h"

namespace engine {

// How a canvas of a given size is shared out, in UI units (origin bottom left). The band is
// the portrait column in the middle, as wide as the narrowest canvas and the full height: the
// playfield and the portrait layouts keep to it, so that a wider screen never shows more world
// sideways. What is left beside it are the side panels, empty on a portrait canvas. The band's
// edges are whole pixels, so that what is drawn against them stays crisp; the right panel
// reaches the end of the canvas's last, partly shown, pixel column.
struct CanvasAreas {
    UiRect::Rect band;
    UiRect::Rect leftPanel;
    UiRect::Rect rightPanel;

    static CanvasAreas of(float canvasWidth, float canvasHeight);
};

} // namespace engine
