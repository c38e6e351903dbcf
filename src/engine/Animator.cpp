/*
 * Steps through the frames of the current animation state and puts each on the Sprite of the same
 * object. play selects a state and resets the time, onUpdate advances the time, and showFrame
 * turns it into a frame index and sets the finished flag. After that, updates do nothing until
 * play starts a state again.
 */
#include "engine/Animator.h"

#include "engine/Content.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The fixed step's float sums land a hair short of a frame boundary; this keeps 5 steps of
// 1/60 s at 12 fps on the second frame rather than the first.
constexpr float BoundarySlack = 1e-3f;

} // namespace

void Animator::onCreated() {
    if (controller != nullptr) {
        play(controller->initial);
    }
}

void Animator::play(std::string_view state) {
    const AnimationState* next = controller != nullptr ? controller->find(state) : nullptr;
    if (next == nullptr) {
        return;
    }
    state_ = next;
    elapsed_ = 0;
    finished_ = false;
    showFrame();
}

void Animator::setFloat(std::string_view parameter, float value) {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) {
        parameters_.emplace(std::string(parameter), value);
    } else {
        it->second = value;
    }
}

float Animator::getFloat(std::string_view parameter) const {
    auto it = parameters_.find(parameter);
    return it == parameters_.end() ? 0.0f : it->second;
}

void Animator::onUpdate() {
    if (state_ == nullptr || finished_) {
        return;
    }
    // A speed parameter that was never set means normal speed here, although getFloat reports 0
    // for it.
    auto speed = parameters_.find(controller->speedParameter);
    const float factor = speed == parameters_.end() ? 1.0f : speed->second;
    // The floor of 0 keeps a negative speed from producing a negative frame index.
    elapsed_ = std::max(0.0f, elapsed_ + engine().clock().delta() * factor);
    showFrame();
    // showFrame may have just set the flag, so the object is removed in the update that ends the
    // last frame.
    if (finished_ && destroyWhenDone) {
        scene().destroy(gameObject());
    }
}

void Animator::showFrame() {
    const auto count = static_cast<long>(state_->frames.size());
    // Returns before the modulo below could divide by zero.
    if (count == 0) {
        return;
    }
    // At 12 fps, 0.25 s gives index 3: with three frames a loop wraps to 0, while a non-looping
    // state holds frame 2 and finishes.
    long index = static_cast<long>(std::floor(elapsed_ * state_->fps + BoundarySlack));
    if (state_->loop) {
        index %= count;
    } else if (index >= count) {
        index = count - 1;
        finished_ = true;
    }
    if (auto* sprite = gameObject().getComponent<Sprite>()) {
        sprite->sprite = state_->frames[static_cast<std::size_t>(index)];
    }
}

} // namespace engine
