#pragma once

#include "engine/Behaviour.h"
#include "engine/Display.h"
#include "engine/ui/CanvasAreas.h"

#include <cstdint>
#include <optional>

namespace engine {

class Display;

// The root of a user interface, drawn over the world in canvas pixels. The pixel-art canvas
// holds the camera's view of 14.25 world units at 16 pixels each, 228 pixels high: a screen as
// wide as 128 x 228 or wider gets a canvas 228 high and as wide as its aspect makes it, where
// the world keeps the portrait band in the middle and side panels frame it; a narrower, taller
// screen gets one 128 wide and taller than 228, where the world keeps its band in the middle
// and the interface reaches the screen's edges. Higher sortOrder draws on top.
class Canvas : public Behaviour {
  public:
    // The height of the camera's view on the canvas, and the narrowest canvas.
    static constexpr float WorldHeight = 228;
    static constexpr float MinimumWidth = 128;
    int sortOrder = 0;

    // Never above the display's largest canvas side: a screen of a shape beyond it shows the
    // capped canvas in the middle, letterboxed, as fitting it into the window leaves it.
    static float width(const Display& display);
    static float height(const Display& display);
    // The screen's shape asks for a longer canvas than the display makes.
    static bool capped(const Display& display);
    static CanvasAreas areas(const Display& display);
    // The canvas less the screen's safe-area insets, in UI units.
    static UiRect::Rect safeArea(const Display& display);

    // What moves this canvas's KeepInSafeArea rects inside the safe area; worked out once a
    // frame, or again when the screen or its insets change.
    Vec2 safeAreaShift() const;

    void onCreated() override;
    void onDestroyed() override;

  private:
    struct ShiftFor {
        std::uint64_t frame = 0;
        int screenWidth = 0;
        int screenHeight = 0;
        int largestCanvasSide = 0;
        Display::Insets insets;
        bool operator==(const ShiftFor&) const = default;
    };
    mutable std::optional<ShiftFor> shiftFor_;
    mutable Vec2 shift_;
};

} // namespace engine
