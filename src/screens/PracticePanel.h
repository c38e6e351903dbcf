#pragma once

#include "screens/DifficultyTabsPanel.h"

#include <string>
#include <vector>

namespace engine {
class Content;
} // namespace engine

namespace game {

class TitleManager;

// Practice on the title screen: one button per area (the first is area 1), pressable for the
// areas already reached on the difficulty shown, each starting a practice game at the
// beginning of its area. Closing it goes back to the panel it was opened from. The content
// check fails a panel whose buttons are not one per area of the stage list.
class PracticePanel : public DifficultyTabsPanel {
  public:
    // Adds a line to faults for each practice panel of the title without one button per area.
    static void CheckAreaButtons(const engine::Content& content, std::vector<std::string>& faults);

    // For the area buttons: 1 to the last area.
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
