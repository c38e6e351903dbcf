#include "playfield/PlayfieldEffects.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "playfield/RisingPoints.h"
#include "playfield/Session.h"
#include "playfield/ShakeAndFlash.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

namespace {

// A rattle rather than a sway: each step lands on another side of the rest position.
constexpr std::array<engine::Vec2, 8> ShakeDirections{{
    {1, 0},
    {-1, -1},
    {0, 1},
    {-1, 0},
    {1, 1},
    {0, -1},
    {1, -1},
    {-1, 1},
}};

float shareNow(const engine::Engine& engine) {
    return ShakeAndFlashSetting::share(ShakeAndFlashSetting::read(engine.store()));
}

} // namespace

PlayfieldEffects* PlayfieldEffects::_instance = nullptr;

void PlayfieldEffects::onCreated() {
    _instance = this;
}

void PlayfieldEffects::onDestroyed() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void PlayfieldEffects::Shake(float seconds, float pixels) {
    pixels *= shareNow(engine());
    if (seconds <= 0 || pixels < 1) {
        return;
    }
    const float now = _shakeSeconds > 0 ? _shakePixels * _shakeLeft / _shakeSeconds : 0;
    if (pixels >= now) {
        _shakeSeconds = seconds;
        _shakeLeft = seconds;
        _shakePixels = pixels;
    }
}

void PlayfieldEffects::Flash(float alpha, float seconds) {
    alpha *= shareNow(engine());
    if (seconds <= 0 || alpha <= 0) {
        return;
    }
    const float now = _flashSeconds > 0 ? _flashAlpha * _flashLeft / _flashSeconds : 0;
    if (alpha >= now) {
        _flashSeconds = seconds;
        _flashLeft = seconds;
        _flashAlpha = alpha;
    }
}

void PlayfieldEffects::ShowPoints(int points, engine::Vec3 at) {
    if (points <= 0 || _pointsPrefab == nullptr) {
        return;
    }
    engine::GameObject& popup = scene().instantiate(*_pointsPrefab, at, 0, playfield::skyArea());
    if (auto* rising = popup.getComponent<RisingPoints>()) {
        rising->Show(points);
    }
}

engine::Vec2 PlayfieldEffects::ShakeOffset() const {
    if (_shakeLeft <= 0) {
        return {};
    }
    const float reach = std::round(_shakePixels * _shakeLeft / _shakeSeconds);
    const auto step = engine().clock().frame() / ShakeStepFrames;
    const engine::Vec2 direction = ShakeDirections[step % ShakeDirections.size()];
    return {direction.x * reach, direction.y * reach};
}

void PlayfieldEffects::onUpdate() {
    // On the unscaled clock: a pause or a game over lets the picture settle instead of holding
    // it off centre.
    const float dt = engine().clock().unscaledDelta();
    _shakeLeft = std::max(0.0f, _shakeLeft - dt);
    _flashLeft = std::max(0.0f, _flashLeft - dt);
    if (engine::Camera* camera = engine::Camera::main(scene())) {
        camera->drawOffset = ShakeOffset();
    }
    if (engine::Sprite* flash = _flashSprite.get()) {
        const bool shown = _flashLeft > 0;
        if (flash->gameObject().activeSelf() != shown) {
            flash->gameObject().setActive(shown);
        }
        if (shown) {
            flash->color.a = _flashAlpha * _flashLeft / _flashSeconds;
        }
    }
}

} // namespace game
