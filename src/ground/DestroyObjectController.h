#pragma once

#include "engine/Behaviour.h"
#include "engine/Sequence.h"
#include "playfield/DamageFlash.h"

#include <string>

namespace engine {
class Registry;
struct Template;
} // namespace engine

namespace game {

// A building, tank or hut of the stage that the player can shoot up: it flashes when hit and,
// destroyed, scores and leaves an explosion, debris and a power-up item. It makes no sound.
// Left behind undamaged, it goes quietly.
class DestroyObjectController : public engine::Behaviour {
  public:
    int Life() const { return _life; }
    bool IsDestroyed() const { return _isDestroy; }

    engine::Sequence SetDamageColorCoroutine();

    void onCreated() override;
    void onUpdate() override;
    void onContact(engine::GameObject& other) override;

  private:
    friend void registerGround(engine::Registry& registry);

    // The "spawn" event, once: when the object comes into view or is shot down first.
    void Announce();

    const engine::Template* _explosionPrefab = nullptr;
    const engine::Template* _debrisPrefab = nullptr;
    const engine::Template* _itemPrefab = nullptr;
    int _life = 1;
    int _score = 0;
    bool _isDestroy = false;
    DamageFlash _damageFlash;
    std::string _typeName;
    bool _isAnnounced = false;
};

} // namespace game
