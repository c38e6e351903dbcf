/*
 * Shows a number on child sprites and lets it rise, fade and vanish. Creation collects the
 * sprites, Show lays the digits out on them, and each update moves the whole object and sets the
 * alpha. Show relies on the slots gathered at creation, and the age runs on whether or not Show
 * was called.
 */
#include "playfield/RisingPoints.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <array>

namespace game {

namespace {
// Art is painted at 16 pixels per world unit.
constexpr float PixelsPerUnit = 16;
} // namespace

void RisingPoints::onCreated() {
    // Children without a sprite are passed over and take no slot; child order is the digits' order
    // from left to right.
    for (std::size_t i = 0; i < gameObject().childCount() && _slotCount < MostSlots; ++i) {
        if (auto* sprite = gameObject().child(i).getComponent<engine::Sprite>()) {
            _slotSprites[_slotCount++] = sprite;
        }
    }
}

void RisingPoints::Show(int points) {
    std::array<int, 10> digits{};
    std::size_t count = 0;
    // Digits come out last first: 250 is stored as 0, 5, 2. The count test makes 0 give one digit,
    // and a negative number is shown as 0.
    for (int rest = std::max(0, points); count == 0 || rest > 0; rest /= 10) {
        digits[count++] = rest % 10;
    }
    // A number cut to fewer digits would be a wrong number: one too long shows none.
    const std::span<engine::Sprite* const> slots = Slots();
    if (count > slots.size()) {
        count = 0;
    }
    // Centres the row on the object: three digits at a spacing of 4 pixels sit at -0.25, 0 and
    // 0.25 units.
    const float first = -(static_cast<float>(count) - 1) / 2 * _spacing / PixelsPerUnit;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        engine::GameObject& object = slots[slot]->gameObject();
        const bool used = slot < count;
        object.setActive(used);
        if (!used) {
            continue;
        }
        // Reads the stored digits backwards, so slot 0 gets the leading one.
        const int digit = digits[count - 1 - slot];
        slots[slot]->sprite = static_cast<std::size_t>(digit) < _digits.size()
                                  ? _digits[static_cast<std::size_t>(digit)]
                                  : nullptr;
        object.setLocalPosition(
            {first + static_cast<float>(slot) * _spacing / PixelsPerUnit, 0, 0});
    }
}

void RisingPoints::onUpdate() {
    const float dt = engine().clock().delta();
    _age += dt;
    if (_age >= _seconds) {
        scene().destroy(gameObject());
        return;
    }
    engine::Vec3 p = gameObject().localPosition();
    p.y += _riseSpeed * dt;
    gameObject().setLocalPosition(p);
    // With a life of 1 second the digits stay opaque until 0.6, are at half alpha at 0.8 and would
    // reach 0 at 1, when the object is removed.
    const float fadeFrom = _seconds * (1 - FadeShare);
    const float alpha = _age <= fadeFrom ? 1.0f : 1.0f - (_age - fadeFrom) / (_seconds - fadeFrom);
    for (engine::Sprite* sprite : Slots()) {
        sprite->color.a = alpha;
    }
}

} // namespace game
