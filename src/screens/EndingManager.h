#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

#include <string>

namespace engine {
class GameObject;
class Registry;
class UiRect;
} // namespace engine

namespace game {

// The ending screen: the game's final score (and NEW RECORD when it set one), the ending music
// once, the credits rising into place, then the return control (focused as it arrives) fades
// screen and music out and the title follows.
class EndingManager : public engine::Behaviour {
  public:
    static constexpr float StartY = -114;
    static constexpr float RiseSpeed = 100;

    // Accepted only once the credits are in place.
    void ReturnTitle();
    engine::Sequence FadeOutCoroutine();

    bool IsFadeOut() const { return _isFadeOut; }

    void onStart() override;
    void onUpdate() override;

  private:
    friend void registerScreens(engine::Registry& registry);

    bool creditsInPlace() const;

    void showFinishedGame();

    engine::Ref<engine::GameObject> _finalScore;
    std::string _finalScorePrefix = "FINAL SCORE ";
    engine::Ref<engine::GameObject> _newRecord;
    engine::Ref<engine::GameObject> _returnButton;
    engine::Ref<engine::GameObject> _endCreditsPanel;
    engine::Ref<engine::UiRect> _endCreditsPanelRectTransform;
    engine::Ref<engine::GameObject> _fadePanel;
    bool _isFadeOut = false;
    bool _returnFocused = false;
};

} // namespace game
