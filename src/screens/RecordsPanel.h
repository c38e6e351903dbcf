#pragma once

#include "screens/DifficultyTabsPanel.h"
#include "screens/TitleManager.h"

#include <string>

namespace game {

// The records of the title screen: the best games of one difficulty, one row each (objects
// with the Texts "Rank", "Score", "Area", "Date" and "Marks"), best first; rows beyond the games
// played show the empty score.
class RecordsPanel : public DifficultyTabsPanel {
  protected:
    void refresh() override;
    void closed() override;

  private:
    friend void registerScreens(engine::Registry& registry);

    engine::Ref<TitleManager> _titleManager;
    std::vector<engine::Ref<engine::GameObject>> _rows;
    std::string _areaPrefix = "AREA ";
    // In place of the area for a game that cleared the last one.
    std::string _clearedText = "ALL";
    std::string _continuedMark = "C";
    std::string _assistedMark = "A";
    std::string _emptyScore = "-------";
};

} // namespace game
