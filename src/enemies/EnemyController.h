#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "playfield/DamageFlash.h"
#include "playfield/DestroyedCallback.h"
#include "playfield/WaveRecord.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Registry;
class Sprite;
struct Template;
} // namespace engine

namespace game {

class Cannon;
class EnemyState;

// The common body of the air enemies: flies along its heading under the sky area, leaves past
// the disappear borders, turns its body and shadow in sixteen steps, takes the player's shots,
// flashes green when hit, and when destroyed sounds, scores, explodes and tells its spawner.
// The concrete types decide speed, heading and firing through their states.
class EnemyController : public engine::Behaviour {
  public:
    // Called once, with the world position, when the player destroys this enemy.
    const DestroyedCallback& DestroyedAction() const { return _destroyedAction; }
    void SetDestroyedAction(DestroyedCallback action) { _destroyedAction = std::move(action); }
    // The wave it belongs to, told when the player destroys it; shared, not wrapped in a
    // callback, which would take the heap at every release.
    void SetWave(std::shared_ptr<WaveRecord> wave) { _wave = std::move(wave); }
    float MoveSpeed() const { return _moveSpeed; }
    void SetMoveSpeed(float speed) { _moveSpeed = speed; }
    float MoveDirectionRadian() const { return _moveDirectionRadian; }
    void SetMoveDirectionRadian(float radian) { _moveDirectionRadian = radian; }
    // The gun mount "Body/Cannon", or nullptr for an enemy that never fires.
    Cannon* GetCannon() const;
    void SetCannon(Cannon* cannon);
    // "Enemy1" .. "Enemy14", as events report the type.
    const std::string& TypeName() const { return _typeName; }
    int Life() const { return _life; }
    bool IsDestroyed() const { return _isDestroy; }
    // The scaled seconds of this frame, for the states.
    float Delta() const;

    void UpdateTransform();
    // Shows body and shadow along a heading in degrees; without one, toward the player.
    void RotateBody(float degree);
    void RotateBody();
    engine::Sequence SetDamageColorCoroutine();

    void onCreated() override;
    void onContact(engine::GameObject& other) override;

  protected:
    // Straight down the screen (3π/2).
    static constexpr float DownRadian = 4.712389f;
    enum class BodyFacing { Player, Heading, Fixed };

    explicit EnemyController(std::string typeName) : _typeName(std::move(typeName)) {}

    // Makes each state the successor of the one before it, in the order given.
    static void Link(std::initializer_list<EnemyState*> chain);
    // The per-frame step of a type: runs each state machine one frame, in order, moves, then
    // turns the body as the type shows it.
    void Step(std::initializer_list<EnemyState**> machines, BodyFacing facing);

  private:
    template <class T> friend void registerEnemyType(engine::Registry& registry, const char* name);

    void Destroyed();

    std::string _typeName;
    DestroyedCallback _destroyedAction;
    std::shared_ptr<WaveRecord> _wave;
    float _moveSpeed = 0;
    float _moveDirectionRadian = 0;
    engine::Ref<Cannon> _cannon;
    const engine::Template* _explosionPrefab = nullptr;
    int _life = 1;
    int _score = 0;
    engine::Ref<engine::GameObject> _bodyTransform;
    engine::Ref<engine::GameObject> _rotorTransform;
    engine::Ref<engine::GameObject> _shadowTransform;
    bool _isDestroy = false;
    DamageFlash _damageFlash;
};

} // namespace game
