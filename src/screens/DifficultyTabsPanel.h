#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "session/GameManager.h"

#include <vector>

namespace engine {
class GameObject;
class Registry;
} // namespace engine

namespace game {

// A title-screen panel that shows one difficulty at a time, chosen by three tab buttons (Easy,
// Normal, Hard; each an Image with a "Label" Text): the chosen tab's label is lit, the other
// tabs are dimmed. Back (Esc, B, the back gesture) closes it like its own Back button.
class DifficultyTabsPanel : public engine::Behaviour {
  public:
    // Shows the panel on the difficulty last chosen for a game.
    void Open();
    void Close();
    // For the tabs: 0 Easy, 1 Normal, 2 Hard.
    void ShowDifficulty(int difficulty);

    GameManager::GameDifficulty Shown() const { return _shown; }

    void onUpdate() override;

  protected:
    // Fills the panel in for Shown().
    virtual void refresh() = 0;
    // What opening hides and closing leads back to (and focuses); nothing by default.
    virtual void opened() {}
    virtual void closed() {}

    // A control shown as not to be pressed: its image and label dimmed, or as they are.
    void dim(engine::GameObject& control, bool dimmed) const;

  private:
    friend void registerScreens(engine::Registry& registry);

    void show(GameManager::GameDifficulty difficulty);

    std::vector<engine::Ref<engine::GameObject>> _tabs;
    engine::Rgba _litColor{1, 0.85f, 0.3f, 1};
    engine::Rgba _labelColor{1, 1, 1, 1};
    engine::Rgba _dimColor{0.45f, 0.5f, 0.6f, 1};
    GameManager::GameDifficulty _shown = GameManager::GameDifficulty::Easy;
};

} // namespace game
