/*
 * Picks the side panel a rect may move to, and invalidates the scene's interface order when a
 * placement comes or goes, since shown() decides what that order holds.
 */
#include "engine/ui/PanelPlacement.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"

namespace engine {

void PanelPlacement::onCreated() {
    scene().uiOrder().invalidate();
}

void PanelPlacement::onDestroyed() {
    scene().uiOrder().invalidate();
}

std::optional<UiRect::Rect> PanelPlacement::panelRect() const {
    const CanvasAreas areas = Canvas::areas(engine().display());
    const UiRect::Rect rect = (panel == Panel::Left ? areas.leftPanel : areas.rightPanel)
                                  .within(Canvas::safeArea(engine().display()));
    // Measured after the cut to the safe area: a 60 wide left panel with a left inset of 10 keeps
    // 50, short of the default 56.
    if (rect.w < minimumPanelWidth) {
        return std::nullopt;
    }
    return rect;
}

} // namespace engine
