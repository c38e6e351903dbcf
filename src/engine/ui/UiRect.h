#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

// A rectangle in UI units (canvas pixels, origin bottom left) laid out against its parent's
// rectangle or, at the top of a canvas, against its area of the canvas. The anchors are
// fractions of the parent's rectangle; with anchorMin == anchorMax the rectangle is size wide
// and high, otherwise size is added to the anchored span. The object's local x and y offset
// the pivot from the anchor. A PanelPlacement on the same object may move it into a side panel,
// a KeepInSafeArea keep it inside the screen's safe area.
class UiRect : public Behaviour {
  public:
    // The part of the canvas a top-level rect is laid out against (see CanvasAreas); the band
    // keeps clear of a banner while one is up, so that the readouts laid out in it move aside.
    enum class Area { Canvas, Band, LeftPanel, RightPanel };
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{100, 30};
    Area area = Area::Canvas;

    struct Rect {
        float x = 0;
        float y = 0;
        float w = 0;
        float h = 0;
        bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
        // The part of this rectangle inside the other; empty, at the nearer edge, when none is.
        Rect within(const Rect& other) const;
    };
    // The rectangle on the canvas, through the chain of parent UiRects.
    Rect canvasRect() const;
    // The rectangle laid out against that parent rectangle (or the panel of a PanelPlacement
    // with room).
    Rect layOutIn(const Rect& parent) const;
    // What a top-level rect of that area is laid out against, before any KeepInSafeArea shift.
    static Rect areaRect(Area area, Engine& engine);
};

} // namespace engine
