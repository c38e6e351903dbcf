/*
 * Opens areas for practice up to the furthest one reached on the difficulty shown. refresh and
 * StartArea put the same question to the store, the first to enable or dim the buttons, the second
 * to refuse a press. CheckAreaButtons stands apart: it needs no panel object and compares the
 * title scene's button lists with the stage list.
 */
#include "screens/PracticePanel.h"

#include "engine/Content.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ListFields.h"
#include "engine/ui/Button.h"
#include "screens/TitleManager.h"
#include "session/Areas.h"
#include "session/Records.h"

#include <iostream>

namespace game {

void PracticePanel::CheckAreaButtons(const engine::Content& content,
                                     std::vector<std::string>& faults) {
    const engine::Template* title = content.findScene("TitleScene");
    const int areas = AreaCount(content);
    // Without a stage list the game scene's own check says why.
    if (title == nullptr || areas == 0) {
        return;
    }
    for (const auto& panel : engine::listFields(*title, "PracticePanel", "_areaButtons")) {
        // Buttons stand for areas by position, so 4 buttons for 5 areas would leave the last one
        // out of reach.
        if (panel.size != static_cast<std::size_t>(areas)) {
            faults.push_back(
                title->file + ": " + panel.objectPath +
                ": PracticePanel: field '_areaButtons': " + std::to_string(panel.size) +
                " buttons for the stage list's " + std::to_string(areas) + " areas");
        }
    }
}

void PracticePanel::refresh() {
    const int reached = StoredAreaReached(engine().store(), Shown(), AreaCount(engine().content()));
    for (std::size_t i = 0; i < _areaButtons.size(); ++i) {
        engine::GameObject* button = _areaButtons[i].get();
        // An empty slot still uses up its index, so the buttons after it keep their own areas.
        if (button == nullptr) {
            continue;
        }
        // i counts from 0 and areas from 1: with 3 reached, i = 0 to 2 are open, which are areas 1
        // to 3.
        const bool open = static_cast<int>(i) < reached;
        if (auto* control = button->getComponent<engine::Button>()) {
            control->interactable = open;
        }
        dim(*button, !open);
    }
}

void PracticePanel::StartArea(int area) {
    if (area < 1 ||
        area > StoredAreaReached(engine().store(), Shown(), AreaCount(engine().content()))) {
        std::cerr << "PracticePanel.StartArea: area " << area
                  << " has not been reached on this difficulty; button ignored\n";
        return;
    }
    // Both calls need the title manager, so no practice area is left set when there is none to
    // start the game.
    if (TitleManager* title = _titleManager.get()) {
        title->GameStart(static_cast<int>(Shown()));
        GameManager::SetPracticeArea(area);
    }
}

void PracticePanel::opened() {
    if (engine::GameObject* panel = _returnPanel.get()) {
        // Open calls this before it sets the focus, so the panel behind is already hidden by then.
        panel->setActive(false);
    }
}

void PracticePanel::closed() {
    if (engine::GameObject* panel = _returnPanel.get()) {
        panel->setActive(true);
    }
}

} // namespace game
