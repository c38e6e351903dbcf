#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Sprite;
class Registry;
struct Template;
} // namespace engine

namespace game {

// A strength that dies away linearly over its seconds; a weaker start never cuts a stronger
// one short.
class FadingPeak {
  public:
    void start(float peak, float seconds);
    void tick(float dt) { _left = _left > dt ? _left - dt : 0; }
    float now() const { return _left > 0 ? _peak * _left / _seconds : 0; }

  private:
    float _peak = 0;
    float _seconds = 0;
    float _left = 0;
};

// The game scene's purely visual feedback: the picture of the world shaking under big
// blasts, a white flash over the playfield, and points rising from each kill. None of it
// touches what the game simulates (the world, its random numbers, its events), so a game
// plays the same whatever the player's shake-and-flash setting; shake and flash follow that
// setting, the points always show. Reachable through Instance() while a game scene runs.
class PlayfieldEffects : public engine::Behaviour {
  public:
    // The shake's direction changes every this many frames.
    static constexpr int ShakeStepFrames = 2;

    static PlayfieldEffects* Instance() { return _instance; }

    // Shakes the world's picture by up to pixels canvas pixels, dying away over seconds; a
    // weaker shake never cuts a stronger one short.
    void Shake(float seconds, float pixels);
    // Covers the playfield in white at alpha, fading out over seconds.
    void Flash(float alpha, float seconds);
    // The points of a kill, rising from its world position.
    void ShowPoints(int points, engine::Vec3 at);

    void onCreated() override;
    void onDestroyed() override;
    void onUpdate() override;

  private:
    friend void registerPlayfield(engine::Registry& registry);

    // How far the picture is moved this frame, in whole canvas pixels.
    engine::Vec2 ShakeOffset() const;

    static PlayfieldEffects* _instance;

    const engine::Template* _pointsPrefab = nullptr;
    // A white sheet over the view, drawn under the enemy projectiles so that none is hidden.
    engine::Ref<engine::Sprite> _flashSprite;
    // Canvas pixels of the shake, alpha of the flash.
    FadingPeak _shake;
    FadingPeak _flash;
};

} // namespace game
