#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "playfield/DamageFlash.h"

#include <string>

namespace engine {
class Registry;
struct Template;
} // namespace engine

namespace game {

class Cannon;
class CannonState;

// The body of every turret: turns toward the player in sixteen steps, runs its state machine to
// decide when its gun mount fires, takes hits, flashes, and when destroyed sounds, scores and
// leaves an explosion and debris on whatever it stood on. The concrete turrets only make and
// wire their states.
class CannonController : public engine::Behaviour {
  public:
    // The gun mount on the child "Cannon"; nullptr when the turret has none.
    Cannon* GetCannon() const;
    void SetCannon(Cannon* cannon);
    int Life() const { return _life; }
    bool IsDestroyed() const { return _isDestroy; }
    CannonState* State() const { return _cannonState; }
    // The "destroyed" event's type: the template's name unless its carrier names it.
    const std::string& TypeName() const { return _typeName; }
    void SetTypeName(std::string name) { _typeName = std::move(name); }

    // Turns the whole turret, in world terms, toward the player.
    void RotateBody();
    // Takes one hit; true when the turret is destroyed, by this hit or an earlier one.
    bool Damage();
    engine::Sequence SetDamageColorCoroutine();

    void onCreated() override;
    void onUpdate() override;

  protected:
    // One frame of the turret: its state, then its aim, so that a shot leaves before it turns.
    void Step();

    CannonState* _cannonState = nullptr;

  private:
    template <class T> friend void registerCannonType(engine::Registry& registry, const char* name);

    engine::Ref<Cannon> _cannon;
    const engine::Template* _explosionPrefab = nullptr;
    const engine::Template* _debrisPrefab = nullptr;
    int _life = 1;
    int _score = 0;
    bool _isDestroy = false;
    DamageFlash _damageFlash;
    std::string _typeName;
};

} // namespace game
