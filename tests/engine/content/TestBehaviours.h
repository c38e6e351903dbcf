/*
 * Gives the content tests component types of their own and a registry that ties JSON names to
 * their fields. A test passes the result of `testRegistry` to the loader and to the headless
 * engine, then reads the public fields back to see what was decoded. Field defaults differ from
 * the values in the test content, so a field that was never set shows up.
 */
#pragma once

#include "engine/Behaviour.h"
#include "engine/Content.h"
#include "engine/Handle.h"
#include "engine/Registry.h"
#include "engine/TileLayer.h"

#include <vector>

// Small behaviours with a field of each kind the loader decodes, registered under test names.
class TestEnemy : public engine::Behaviour {
  public:
    int _life = 1;
    int _score = 0;
    float _speed = 0;
    engine::Rgba _tint{1, 1, 1, 1};
    const engine::Template* _explosion = nullptr;
    std::vector<const engine::Template*> _wrecks;
    const engine::SoundClip* _shot = nullptr;
    engine::Ref<engine::GameObject> _target;
};

class TestSprite : public engine::Behaviour {
  public:
    const engine::SpriteFrame* sprite = nullptr;
    int order = 0;
};

class TestGun : public engine::Behaviour {
  public:
    int _barrels = 1;
};

// The strings are what the JSON must spell. The engine's TileLayer is registered beside the test
// types because the tests' stage maps produce that component.
inline engine::Registry testRegistry() {
    engine::Registry registry;
    registry.add<TestEnemy>("TestEnemy")
        .field("_life", &TestEnemy::_life)
        .field("_score", &TestEnemy::_score)
        .field("_speed", &TestEnemy::_speed)
        .field("_tint", &TestEnemy::_tint)
        .field("_explosion", &TestEnemy::_explosion)
        .field("_wrecks", &TestEnemy::_wrecks)
        .field("_shot", &TestEnemy::_shot)
        .field("_target", &TestEnemy::_target);
    registry.add<TestSprite>("TestSprite")
        .field("sprite", &TestSprite::sprite)
        .field("order", &TestSprite::order);
    registry.add<TestGun>("TestGun").field("_barrels", &TestGun::_barrels);
    registry.add<engine::TileLayer>("TileLayer")
        .field("tileset", &engine::TileLayer::tileset)
        .field("width", &engine::TileLayer::width)
        .field("height", &engine::TileLayer::height)
        .field("tiles", &engine::TileLayer::tiles)
        .field("order", &engine::TileLayer::order);
    return registry;
}
