#pragma once

#include "screens/DifficultyTabsPanel.h"

namespace game {

class TitleManager;

// Practice on the title screen: one button per area (the first is area 1), pressable for the
// areas already reached on the difficulty shown, each starting a practice game at the
// beginning of its area. Closing it goes back to the panel it was opened from.
class PracticePanel : public DifficultyTabsPanel {
  public:
    // For the area buttons: 1 to 8.
    void StartArea(int area);

  protected:
    void refresh() override;
    void opened() override;
    void closed() override;

  private:
    friend void registerScreens(engine::Registry& registry);

    std::vector<engine::Ref<engine::GameObject>> _areaButtons;
    engine::Ref<TitleManager> _titleManager;
    engine::Ref<engine::GameObject> _returnPanel;
};

} // namespace game
