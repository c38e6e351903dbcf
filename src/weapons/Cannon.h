#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/SmallBlocks.h"

#include <vector>

namespace engine {
class GameObject;
class Registry;
struct Template;
} // namespace engine

namespace game {

// The gun mount of every armed unit. A volley fires from each muzzle (the mount's direct
// children, in order) one projectile along the main angle and one more per offset; a burst is
// several volleys at an interval and a cooldown, and a running burst drops further burst
// requests, so callers may request one every frame. Angles are degrees counterclockwise from
// screen right.
class Cannon : public engine::Behaviour {
  public:
    // Units are made in play with their offsets; the lists reuse freed memory.
    using Offsets = std::vector<float, engine::SmallBlockAllocator<float>>;
    // Where a volley's main angle comes from: a fixed angle, the target seen from the mount
    // (parallel projectiles) or the target seen from each muzzle (converging ones).
    enum class Aim { Fixed, FromMount, FromEachMuzzle };
    // A burst's numbers, named where a unit is tuned:
    // {.aim = Aim::FromMount, .shots = 1, .interval = 0, .cooldown = 3}.
    struct Burst {
        Aim aim = Aim::Fixed;
        // The main angle of a fixed burst; aimed bursts ignore it.
        float degree = 0;
        int shots = 1;
        float interval = 0;
        float cooldown = 0;
        Offsets offsets{};
    };
    // Aimed volleys stay silent for a target this close to the mount, in x and y.
    static constexpr float MinimumTargetDistance = 2.0f;

    void Shoot(float shootDegree, const Offsets& otherShootDegrees = {});
    // One angle from the mount's own position for every muzzle: parallel projectiles.
    void ShootTarget(engine::Vec3 targetPosition, const Offsets& otherShootDegrees = {});
    // Each muzzle aims from where it is: projectiles converging on the target.
    void ShootChildTarget(engine::Vec3 targetPosition, const Offsets& otherShootDegrees = {});

    // Bursts copy their offsets, so a caller's list may go before the burst ends.
    void BurstShoot(float shootDegree, int ammoCount, float intervalSeconds, float cooldownSeconds,
                    const Offsets& otherShootDegrees = {});
    // The target's world position is read again at every volley.
    void BurstShootTarget(engine::GameObject& targetTransform, int ammoCount, float intervalSeconds,
                          float cooldownSeconds, const Offsets& otherShootDegrees = {});
    void BurstShootChildTarget(engine::GameObject& targetTransform, int ammoCount,
                               float intervalSeconds, float cooldownSeconds,
                               const Offsets& otherShootDegrees = {});

    // The burst through the call its aim names; target is needed by the aimed ones only.
    void BurstShoot(const Burst& burst, engine::GameObject* target);

    engine::Sequence BurstShootCoroutine(float shootDegree, int ammoCount, float intervalSeconds,
                                         float cooldownSeconds, Offsets otherShootDegrees);
    engine::Sequence BurstShootTargetCoroutine(engine::Ref<engine::GameObject> targetTransform,
                                               int ammoCount, float intervalSeconds,
                                               float cooldownSeconds, Offsets otherShootDegrees);
    engine::Sequence BurstShootChildTargetCoroutine(engine::Ref<engine::GameObject> targetTransform,
                                                    int ammoCount, float intervalSeconds,
                                                    float cooldownSeconds,
                                                    Offsets otherShootDegrees);

    // One projectile of the mount's template under the sky area, heading degree.
    void InstantiateBullet(engine::Vec3 position, float degree);
    // The angle from source to target, in (-180, 180]; z plays no part.
    static float ComputeTargetDegree(engine::Vec3 targetPosition, engine::Vec3 sourcePosition);

    bool IsBurstShooting() const { return _isBurstShoot; }
    void SetBulletPrefab(const engine::Template* prefab) { _bulletPrefab = prefab; }

  private:
    friend void registerWeapons(engine::Registry& registry);

    struct Volley {
        Aim aim;
        float shootDegree;
        engine::Ref<engine::GameObject> target;
    };

    engine::Sequence BurstCoroutine(Volley volley, int ammoCount, float intervalSeconds,
                                    float cooldownSeconds, Offsets otherShootDegrees);
    void Fire(const Volley& volley, const Offsets& otherShootDegrees);
    // The screen and range guards of the aimed volleys.
    bool MayAimAt(engine::Vec3 targetPosition) const;
    void FireFrom(engine::Vec3 muzzle, float mainDegree, const Offsets& otherShootDegrees);

    const engine::Template* _bulletPrefab = nullptr;
    bool _isBurstShoot = false;
};

} // namespace game
