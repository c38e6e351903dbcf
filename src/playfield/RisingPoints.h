#pragma once

#include "engine/Behaviour.h"
#include "engine/SharedList.h"

#include <array>
#include <span>

namespace engine {
class Registry;
class Sprite;
struct SpriteFrame;
} // namespace engine

namespace game {

// The points of a kill in small digits that rise from where it fell and fade: one digit per
// child sprite, centred, the children beyond the number's digits hidden (a number with more
// digits than children shows none). Removes itself when it has risen for its seconds.
class RisingPoints : public engine::Behaviour {
  public:
    // The last share of the rise in which the digits fade out.
    static constexpr float FadeShare = 0.4f;
    // The most digit sprites it uses, as many as an int has digits; children beyond are left
    // as they were built.
    static constexpr std::size_t MostSlots = 10;

    void Show(int points);

    void onCreated() override;
    void onUpdate() override;

  private:
    friend void registerPlayfield(engine::Registry& registry);

    // The frames of the digits 0 to 9, shared by every popup.
    engine::SharedList<const engine::SpriteFrame*> _digits;
    // Canvas pixels from one digit's centre to the next.
    float _spacing = 4;
    // World units a second, up the screen.
    float _riseSpeed = 1;
    float _seconds = 1;
    // Kept in place, not in a list of its own: the points appear at every kill.
    std::array<engine::Sprite*, MostSlots> _slotSprites{};
    std::size_t _slotCount = 0;
    std::span<engine::Sprite* const> Slots() const { return {_slotSprites.data(), _slotCount}; }
    float _age = 0;
};

} // namespace game
