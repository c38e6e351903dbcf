#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "playfield/DamageFlash.h"
#include "playfield/DestroyedCallback.h"
#include "playfield/WaveRecord.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Registry;
struct Template;
} // namespace engine

namespace game {

class CannonController;

// A vehicle on the ground or on the water: drives straight on relative to the stage, turns its
// body and shadow to its heading, and carries a turret that takes the player's shots until it
// is gone; only then does the hull take them. Destroyed, it sounds, scores, leaves an
// explosion and debris and tells its spawner; driven out of the play, it just goes.
class GroundEnemyController : public engine::Behaviour {
  public:
    const DestroyedCallback& DestroyedAction() const { return _destroyedAction; }
    void SetDestroyedAction(DestroyedCallback action) { _destroyedAction = std::move(action); }
    // The wave it belongs to, told when the player destroys it; shared, not wrapped in a
    // callback, which would take the heap at every release.
    void SetWave(std::shared_ptr<WaveRecord> wave) { _wave = std::move(wave); }
    float MoveSpeed() const { return _moveSpeed; }
    void SetMoveSpeed(float speed) { _moveSpeed = speed; }
    // 0 to the right, 90 up the screen, 180 left, 270 down.
    float MoveDirectionDegree() const { return _moveDirectionDegree; }
    void SetMoveDirectionDegree(float degree) { _moveDirectionDegree = degree; }
    // What the events call it: "vehicle" or "boat", and its template's name; the carried
    // turret's "destroyed" event names the vehicle too.
    void SetEventNames(std::string kind, std::string type);
    int Life() const { return _life; }
    bool IsDestroyed() const { return _isDestroy; }
    bool IsCannonDestroyed() const { return _isCannonDestroy; }
    CannonController* Turret() const;

    void RotateBody(float degree);
    engine::Sequence SetDamageColorCoroutine();

    void onCreated() override;
    void onUpdate() override;
    void onContact(engine::GameObject& other) override;

  private:
    friend void registerGround(engine::Registry& registry);

    bool HasLeftThePlay() const;
    void Destroyed();

    DestroyedCallback _destroyedAction;
    std::shared_ptr<WaveRecord> _wave;
    float _moveSpeed = 0;
    float _moveDirectionDegree = 0;
    const engine::Template* _explosionPrefab = nullptr;
    const engine::Template* _debrisPrefab = nullptr;
    int _life = 1;
    int _score = 0;
    engine::Ref<engine::GameObject> _bodyTransform;
    engine::Ref<engine::GameObject> _shadowTransform;
    engine::Ref<CannonController> _cannonController;
    bool _isDestroy = false;
    bool _isCannonDestroy = false;
    DamageFlash _damageFlash;
    std::string _kind = "vehicle";
    std::string _typeName;
};

} // namespace game
