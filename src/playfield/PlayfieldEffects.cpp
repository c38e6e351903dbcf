/*
 * Turns requests for shake, flash and points into what the screen shows. Shake and Flash scale
 * their strength by the player's setting and start a fading peak; onUpdate ages both peaks, then
 * writes the camera's draw offset and the white sheet's alpha from them. Points take another path:
 * each request creates a popup that runs by itself.
 */
#include "playfield/PlayfieldEffects.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "playfield/RisingPoints.h"
#include "playfield/Session.h"
#include "playfield/ShakeAndFlash.h"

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

// Read from the store at each request, so a changed setting applies from the next blast on.
float shareNow(const engine::Engine& engine) {
    return ShakeAndFlashSetting::share(ShakeAndFlashSetting::read(engine.store()));
}

} // namespace

PlayfieldEffects* PlayfieldEffects::_instance = nullptr;

void PlayfieldEffects::onCreated() {
    _instance = this;
}

void PlayfieldEffects::onDestroyed() {
    // Another instance may have taken over by now; its pointer must survive the end of this one.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void FadingPeak::start(float peak, float seconds) {
    // The comparison is with what is left of the old peak: 8 over 0.4 seconds is down to 4 after
    // 0.2, so a new 5 takes over and a 3 is ignored. Refusing zero seconds also keeps now() from
    // dividing by zero.
    if (seconds > 0 && peak > 0 && peak >= now()) {
        _peak = peak;
        _seconds = seconds;
        _left = seconds;
    }
}

void PlayfieldEffects::Shake(float seconds, float pixels) {
    // At half share a shake of 1.5 pixels becomes 0.75 and is dropped.
    pixels *= shareNow(engine());
    // Less than a pixel would not move the picture at all.
    if (pixels >= 1) {
        _shake.start(pixels, seconds);
    }
}

void PlayfieldEffects::Flash(float alpha, float seconds) {
    _flash.start(alpha * shareNow(engine()), seconds);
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
    // Rounding keeps the offset on whole pixels; once the strength falls below half a pixel the
    // picture rests.
    const float reach = std::round(_shake.now());
    if (reach <= 0) {
        return {};
    }
    // Frames 0 and 1 use the first direction, 2 and 3 the second, and frame 16 begins the round
    // again.
    const auto step = engine().clock().frame() / ShakeStepFrames;
    const engine::Vec2 direction = ShakeDirections[step % ShakeDirections.size()];
    return {direction.x * reach, direction.y * reach};
}

void PlayfieldEffects::onUpdate() {
    // On the unscaled clock: a pause or a game over lets the picture settle instead of holding
    // it off centre.
    const float dt = engine().clock().unscaledDelta();
    // Ageing comes first, so a peak that runs out in this update already gives a zero offset and a
    // hidden sheet below.
    _shake.tick(dt);
    _flash.tick(dt);
    if (engine::Camera* camera = engine::Camera::main(scene())) {
        camera->drawOffset = ShakeOffset();
    }
    if (engine::Sprite* flash = _flashSprite.get()) {
        const float alpha = _flash.now();
        const bool shown = alpha > 0;
        if (flash->gameObject().activeSelf() != shown) {
            flash->gameObject().setActive(shown);
        }
        if (shown) {
            flash->color.a = alpha;
        }
    }
}

} // namespace game
