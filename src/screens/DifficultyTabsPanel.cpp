/*
 * Switches a panel between three difficulties and colours its controls. Open and ShowDifficulty
 * both end up in show, which records the difficulty, has the subclass refill the panel through
 * refresh, then recolours the tab labels. The hooks opened and closed let the subclass hide and
 * bring back other things around that.
 */
#include "screens/DifficultyTabsPanel.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "sound/AudioManager.h"

#include <iostream>

namespace game {

namespace {

engine::Text* labelOf(engine::GameObject& control) {
    engine::GameObject* label = control.find("Label");
    return label != nullptr ? label->getComponent<engine::Text>() : nullptr;
}

void click() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySoundEffect(SoundEffect::Click, 1);
    }
}

} // namespace

void DifficultyTabsPanel::Open() {
    gameObject().setActive(true);
    opened();
    click();
    show(GameManager::Difficulty());
    // Focus comes last, once opened and refresh have settled what is active and pressable.
    engine().ui().focusFirst(scene());
}

void DifficultyTabsPanel::show(GameManager::GameDifficulty difficulty) {
    // Stored before refresh, which reads it back through Shown().
    _shown = difficulty;
    refresh();
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        if (engine::GameObject* tab = _tabs[i].get()) {
            if (engine::Text* label = labelOf(*tab)) {
                // Tabs are matched to the enum by index, so their order matters: with Normal
                // shown, tab 1 gets _litColor while 0 and 2 get _labelColor.
                label->color = i == static_cast<std::size_t>(_shown) ? _litColor : _labelColor;
            }
        }
    }
}

void DifficultyTabsPanel::Close() {
    // A repeated Close stops here, so closed runs once per opening.
    if (!gameObject().activeSelf()) {
        return;
    }
    gameObject().setActive(false);
    closed();
}

void DifficultyTabsPanel::ShowDifficulty(int difficulty) {
    if (difficulty < 0 || difficulty > 2) {
        std::cerr << "DifficultyTabsPanel.ShowDifficulty: difficulty " << difficulty
                  << " is not 0 (Easy), 1 (Normal) or 2 (Hard); tab ignored\n";
        return;
    }
    click();
    show(static_cast<GameManager::GameDifficulty>(difficulty));
}

void DifficultyTabsPanel::onUpdate() {
    if (engine().input().backPressed()) {
        Close();
    }
}

void DifficultyTabsPanel::dim(engine::GameObject& control, bool dimmed) const {
    if (auto* image = control.getComponent<engine::Image>()) {
        // An undimmed image goes to plain white, so a tint set in the scene is not kept.
        image->color = dimmed ? _dimColor : engine::Rgba{1, 1, 1, 1};
    }
    if (engine::Text* label = labelOf(control)) {
        label->color = dimmed ? _dimColor : _labelColor;
    }
}

} // namespace game
