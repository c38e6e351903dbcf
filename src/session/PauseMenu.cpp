/*
 * Moves between three states: playing, paused, and paused with the leave question open. onUpdate
 * turns the frame's back and pause input into calls to Pause, Resume or ClickStay, and the Click
 * handlers do the same for the buttons. Pause saves the clock's time scale before stopping it and
 * Resume puts it back, so the two have to alternate, which the _isPaused checks ensure. The leave
 * question lies within the pause, and leaving resumes first and then ends the game through
 * GameManager.
 */
#include "session/PauseMenu.h"

#include "engine/Engine.h"
#include "engine/ui/Ui.h"
#include "session/GameManager.h"

namespace game {

namespace {
const char* sourceName(engine::Input::Source source) {
    using Source = engine::Input::Source;
    switch (source) {
    case Source::Key:
        return "key";
    case Source::Back:
        return "back";
    case Source::Pad:
        return "pad";
    case Source::Focus:
        return "focus";
    case Source::Button:
        return "button";
    }
    return "key";
}
} // namespace

PauseMenu* PauseMenu::_instance = nullptr;

void PauseMenu::onCreated() {
    _instance = this;
}

void PauseMenu::onDestroyed() {
    // A newer menu may already have taken the slot, and its pointer must survive this one's end.
    if (_instance == this) {
        _instance = nullptr;
    }
    // The hold is set on the engine rather than on this object, so it would outlast a menu
    // destroyed while paused.
    if (_isPaused) {
        engine().setSoundHeld(false);
    }
}

void PauseMenu::onUpdate() {
    const engine::Input& input = engine().input();
    const GameManager* session = GameManager::Instance();
    if (session != nullptr && session->IsGameOver()) {
        return;
    }
    // Here back or a pause key means "stay". The return keeps the same press from also reaching
    // the code below and resuming the game.
    if (_isAskingToLeave) {
        const auto pause = input.pause();
        if (input.back() || (pause && *pause != engine::Input::Source::Focus)) {
            ClickStay();
        }
        return;
    }
    // Back is looked at first and the pause input only without it, so a frame holding both toggles
    // once instead of pausing and resuming at the same time.
    if (const auto back = input.back()) {
        _isPaused ? Resume(*back) : Pause(*back);
    } else if (const auto pause = input.pause()) {
        if (!_isPaused) {
            Pause(*pause);
        } else if (*pause != engine::Input::Source::Focus) {
            Resume(*pause);
        }
    }
}

void PauseMenu::Pause(engine::Input::Source source) {
    if (_isPaused) {
        return;
    }
    _isPaused = true;
    engine::Clock& clock = engine().clock();
    // Read before the clock is stopped. A second Pause that got this far would save 0, and Resume
    // would then leave the game standing still.
    _timeScaleBefore = clock.timeScale();
    clock.setTimeScale(0);
    engine().setSoundHeld(true);
    showPanel(_pausePanel, true);
    engine().ui().focusFirst(scene());
    engine().events().emit("pause", {{"action", "on"}, {"source", sourceName(source)}});
}

void PauseMenu::Resume(engine::Input::Source source) {
    if (!_isPaused) {
        return;
    }
    _isPaused = false;
    // Resume can also come while the question is open, as from ClickLeave, so the question is
    // cleared and both panels are hidden.
    _isAskingToLeave = false;
    engine().clock().setTimeScale(_timeScaleBefore);
    engine().setSoundHeld(false);
    showPanel(_pausePanel, false);
    showPanel(_leavePanel, false);
    engine().events().emit("pause", {{"action", "off"}, {"source", sourceName(source)}});
}

void PauseMenu::showPanel(const engine::Ref<engine::GameObject>& panel, bool shown) {
    if (engine::GameObject* object = panel.get()) {
        object->setActive(shown);
    }
}

// The leave question in place of the pause panel, or back; the focus on the shown one's
// first button.
void PauseMenu::askToLeave(bool asking) {
    _isAskingToLeave = asking;
    showPanel(asking ? _pausePanel : _leavePanel, false);
    showPanel(asking ? _leavePanel : _pausePanel, true);
    engine().ui().focusFirst(scene());
}

void PauseMenu::ClickTitle() {
    if (!_isPaused || _isAskingToLeave) {
        return;
    }
    askToLeave(true);
}

void PauseMenu::ClickStay() {
    if (!_isAskingToLeave) {
        return;
    }
    askToLeave(false);
}

void PauseMenu::ClickLeave() {
    if (!_isAskingToLeave) {
        return;
    }
    // Resuming first gives GameEnd a running clock and sound, and clears _isAskingToLeave, so a
    // second click stops at the check above.
    Resume(engine::Input::Source::Button);
    if (GameManager* session = GameManager::Instance()) {
        session->GameEnd();
    }
}

} // namespace game
