#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <vector>

namespace engine {
class GameObject;
class Registry;
struct Template;
} // namespace engine

namespace game {

class PlayerState;

// The player's helicopter ("Player", a child of the main camera): its power, spare
// helicopters and steering sensitivity, its state machine, its shots, the muzzle flash, and
// what happens when it touches an item or an enemy.
class PlayerController : public engine::Behaviour {
  public:
    static constexpr int MaxPowerUpLevel = 5;
    static constexpr float InvincibleSeconds = 5;

    int PowerUpLevel() const { return _powerUpLevel; }
    void SetPowerUpLevel(int level);
    // The finger's viewport point in the previous frame of a drag; zero while no drag runs.
    engine::Vec3 BeforeViewportPoint() const { return _beforeViewportPoint; }
    void SetBeforeViewportPoint(engine::Vec3 point) { _beforeViewportPoint = point; }
    // Spare helicopters besides the one in play.
    int Remaining() const { return _remaining; }
    void SetRemaining(int remaining);
    float MoveSpeedAdjust() const { return _moveSpeedAdjust; }
    void SetMoveSpeedAdjust(float adjust) { _moveSpeedAdjust = adjust; }
    bool IsInvincible() const { return _isInvincible; }
    PlayerState* CurrentState() const { return _playerState; }

    // Puts the helicopter into its landing state.
    void Landing();
    // Fires the shot pattern of the current power level under the sky area.
    void Shot();
    void ShowMuzzleFlash();
    void HideMuzzleFlash();
    // Half transparent and immune to enemies for five seconds.
    engine::Sequence InvincibleCoroutine();

    void onCreated() override;
    void onStart() override;
    void onUpdate() override;
    void onContact(engine::GameObject& other) override;

  private:
    friend void registerPlayer(engine::Registry& registry);

    void setState(PlayerState* state);
    void takeItem(engine::GameObject& item);
    void takeHit();

    int _powerUpLevel = 0;
    engine::Vec3 _beforeViewportPoint;
    int _remaining = 0;
    float _moveSpeedAdjust = 0;
    std::vector<const engine::Template*> _shotPrefabs;
    const engine::Template* _explosion = nullptr;
    // How long the phone (or the gamepad) vibrates at a hit, at the full shake-and-flash setting.
    int _hitVibrationMilliseconds = 0;
    engine::Ref<engine::GameObject> _muzzleFlash;
    PlayerState* _playerState = nullptr;
    bool _isInvincible = false;
};

} // namespace game
