#include "screens/PracticePanel.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "screens/TitleManager.h"
#include "session/Records.h"

#include <iostream>

namespace game {

void PracticePanel::refresh() {
    const int reached = StoredAreaReached(engine().store(), Shown());
    for (std::size_t i = 0; i < _areaButtons.size(); ++i) {
        engine::GameObject* button = _areaButtons[i].get();
        if (button == nullptr) {
            continue;
        }
        const bool open = static_cast<int>(i) < reached;
        if (auto* control = button->getComponent<engine::Button>()) {
            control->interactable = open;
        }
        dim(*button, !open);
    }
}

void PracticePanel::StartArea(int area) {
    if (area < 1 || area > StoredAreaReached(engine().store(), Shown())) {
        std::cerr << "PracticePanel.StartArea: area " << area
                  << " has not been reached on this difficulty; button ignored\n";
        return;
    }
    if (TitleManager* title = _titleManager.get()) {
        title->GameStart(static_cast<int>(Shown()));
        GameManager::SetPracticeArea(area);
    }
}

void PracticePanel::opened() {
    if (engine::GameObject* panel = _returnPanel.get()) {
        panel->setActive(false);
    }
}

void PracticePanel::closed() {
    if (engine::GameObject* panel = _returnPanel.get()) {
        panel->setActive(true);
    }
}

} // namespace game
