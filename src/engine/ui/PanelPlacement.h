#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/ui/UiRect.h"

#include <optional>

namespace engine {

// A second place for a UiRect on canvases wide enough to have side panels: when the panel is
// at least minimumPanelWidth wide, the rect keeps its size but is laid out against that panel
// with these anchors, pivot and offset instead of its own. onlyInPanel hides the object (and
// its children) wherever the panel is too narrow, for readouts that only the wide layout has.
class PanelPlacement : public Behaviour {
  public:
    enum class Panel { Left, Right };
    Panel panel = Panel::Left;
    Vec2 anchorMin{0.5f, 1};
    Vec2 anchorMax{0.5f, 1};
    Vec2 pivot{0.5f, 1};
    Vec2 offset;
    float minimumPanelWidth = 56;
    bool onlyInPanel = false;

    // Whether the object shows decides the interface's draw order.
    void onCreated() override;
    void onDestroyed() override;

    // The panel this object goes in on the current canvas, if it has room.
    std::optional<UiRect::Rect> panelRect() const;
    bool shown() const { return !onlyInPanel || panelRect().has_value(); }
};

} // namespace engine
