#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
class Registry;
class UiRect;
} // namespace engine

namespace game {

// The ending screen: the ending music once, the credits rising into place, then the return
// control fades screen and music out and the title follows.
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

    engine::Ref<engine::GameObject> _endCreditsPanel;
    engine::Ref<engine::UiRect> _endCreditsPanelRectTransform;
    engine::Ref<engine::GameObject> _fadePanel;
    bool _isFadeOut = false;
};

} // namespace game
