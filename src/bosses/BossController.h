#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "playfield/DamageFlash.h"
#include "playfield/DestroyedCallback.h"
#include "weapons/Cannon.h"

#include <initializer_list>
#include <string>

namespace engine {
class GameObject;
class Registry;
struct Template;
} // namespace engine

namespace game {

// What every boss shares: it takes the player's shots, flashes green, sprouts a small fire at
// every 25 points of life left, adds its score at the killing hit, and at the end of its death
// sequence leaves a big blast and a wreck and tells its spawner. Its frame is the same for all
// eight: a descent into view, then a vertical patrol between fixed heights on the screen with
// firing tied to height bands; the concrete bosses fill in speeds, steering and band actions.
class BossController : public engine::Behaviour {
  public:
    // Below this height (above the middle of the view) the descent ends.
    static constexpr float AppearanceEndY = 2;
    static constexpr float AppearanceSpeed = 2;
    static constexpr float TopBandY = 4.5f;
    static constexpr float MiddleBandBottomY = 1.5f;
    static constexpr float BottomBandY = 1;
    static constexpr int FireLifeStep = 25;
    static constexpr float FireRadius = 1.5f;
    static constexpr int ExplosionCount = 15;
    static constexpr float ExplosionInterval = 0.2f;

    // Called once, with the boss's world position, at the very end of the death sequence.
    const DestroyedCallback& DestroyedAction() const { return _destroyedAction; }
    void SetDestroyedAction(DestroyedCallback action) { _destroyedAction = std::move(action); }
    // "Boss1" .. "GroundBoss4", as events report the type.
    const std::string& TypeName() const { return _typeName; }
    int Life() const { return _life; }
    // The life it was brought on with.
    int StartLife() const { return _startLife; }
    int Score() const { return _score; }
    bool IsDestroyed() const { return _isDestroy; }
    bool IsAppearing() const { return _isAppearance; }
    float DirectionY() const { return _directionY; }

    // The boss most recently brought on that is still there, or nullptr: the HUD shows its life.
    static BossController* OnScreen() { return _onScreen.get(); }

    // The small blasts within radius, then the big blast, the wreck, the callback and the
    // boss's removal.
    engine::Sequence ExplosionCoroutine(float radius);

    void onCreated() override;
    void onContact(engine::GameObject& other) override;
    void onUpdate() final;

  protected:
    using Offsets = Cannon::Offsets;
    using Burst = Cannon::Burst;
    using Aim = Cannon::Aim;
    enum class Band { Top, Middle, Bottom, Between };

    explicit BossController(std::string typeName) : _typeName(std::move(typeName)) {}

    static Band BandAt(float y, float middleBandTopY);

    // What the killing hit starts: the fall of a sky boss, the explosion of a ground boss.
    virtual void Killed() = 0;
    virtual float SpeedY() const = 0;
    virtual float MiddleBandTopY() const = 0;
    // The frame's horizontal velocity; most bosses keep their x.
    virtual float SteerX() { return 0; }
    virtual void TopBand() {}
    virtual void MiddleBand() {}
    virtual void BottomBand() {}
    // Requested whatever the band, after the band's own actions.
    virtual void AnyBand() {}
    // Removes the Cannon of every gun mount, which ends their bursts.
    virtual void DisableGunMounts() = 0;

    // The Cannon of the mount at path below the boss, or nothing when the content lacks it.
    engine::Ref<Cannon> FindGunMount(const char* path) const;
    static void Disable(std::initializer_list<engine::Ref<Cannon>*> gunMounts);
    // A burst request on a gun mount that may be gone (a shot-down turret); a mount whose burst
    // runs drops it, so it is made every frame the boss spends in a band. Aimed bursts need
    // the helicopter in play.
    void Fire(const engine::Ref<Cannon>& gunMount, const Burst& burst);

    // Follow steering: heads for the helicopter's side once it is more than deadZone away, and
    // keeps going until it is more than deadZone past it.
    float Follow(float& directionX, float deadZone, float speedX) const;
    // Dash steering: a dash at minimumSpeed toward the helicopter's side, slowing down by
    // deceleration a second, and a new one once it has nearly stopped.
    float Dash(float& speedX, float& directionX, float minimumSpeed, float deceleration) const;

    engine::GameObject* Body() const { return _bodyTransform.get(); }
    DamageFlash& Flash() { return _damageFlash; }
    float Delta() const;
    // Horizontal distance from the helicopter: boss x - player x (0 without a player).
    float DistanceFromPlayerX() const;

  private:
    template <class T> friend void registerBoss(engine::Registry& registry, const char* name);

    std::string _typeName;
    DestroyedCallback _destroyedAction;
    const engine::Template* _smallFirePrefab = nullptr;
    const engine::Template* _explosionPrefab = nullptr;
    const engine::Template* _bigExplosionPrefab = nullptr;
    const engine::Template* _debrisPrefab = nullptr;
    int _life = 1;
    int _startLife = 1;
    int _score = 0;
    bool _isDestroy = false;
    bool _isAppearance = true;
    float _directionY = -1;
    engine::Ref<engine::GameObject> _bodyTransform;
    DamageFlash _damageFlash;
    static engine::Ref<BossController> _onScreen;
};

} // namespace game
