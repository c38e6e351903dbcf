/*
 * Turns requests for single volleys and bursts into projectiles under the sky area. Burst requests
 * end in BurstCoroutine, which calls Fire once per shot; Fire resolves the aim, and the aimed
 * kinds pass through ShootTarget or ShootChildTarget, so their guards are checked anew at each
 * volley. Both ways meet in FireFrom and InstantiateBullet. The _isBurstShoot flag keeps bursts
 * from overlapping, while the single-volley calls do not look at it and can fire during a burst.
 */
#include "weapons/Cannon.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PortableMath.h"
#include "engine/Scene.h"
#include "playfield/Borders.h"
#include "playfield/Session.h"
#include "weapons/MissileController.h"

#include <cmath>

namespace game {

void Cannon::Shoot(float shootDegree, const Offsets& otherShootDegrees) {
    Fire({Aim::Fixed, shootDegree, {}}, otherShootDegrees);
}

void Cannon::ShootTarget(engine::Vec3 targetPosition, const Offsets& otherShootDegrees) {
    if (!MayAimAt(targetPosition)) {
        return;
    }
    // The angle is measured once from the mount and handed on as a fixed one, which is what keeps
    // the projectiles of all muzzles parallel.
    const float degree = ComputeTargetDegree(targetPosition, gameObject().position());
    Fire({Aim::Fixed, degree, {}}, otherShootDegrees);
}

void Cannon::ShootChildTarget(engine::Vec3 targetPosition, const Offsets& otherShootDegrees) {
    if (!MayAimAt(targetPosition)) {
        return;
    }
    engine::GameObject& mount = gameObject();
    // The children are the muzzles, so a mount without any fires nothing. The guard above measures
    // from the mount, the angle from each child.
    for (std::size_t i = 0; i < mount.childCount(); ++i) {
        const engine::Vec3 muzzle = mount.child(i).position();
        FireFrom(muzzle, ComputeTargetDegree(targetPosition, muzzle), otherShootDegrees);
    }
}

void Cannon::BurstShoot(float shootDegree, int ammoCount, float intervalSeconds,
                        float cooldownSeconds, const Offsets& otherShootDegrees) {
    // A burst under way ignores the call: units ask every frame, and copy nothing then.
    if (_isBurstShoot) {
        return;
    }
    startSequence(BurstShootCoroutine(shootDegree, ammoCount, intervalSeconds, cooldownSeconds,
                                      otherShootDegrees));
}

void Cannon::BurstShootTarget(engine::GameObject& targetTransform, int ammoCount,
                              float intervalSeconds, float cooldownSeconds,
                              const Offsets& otherShootDegrees) {
    if (_isBurstShoot) {
        return;
    }
    // The burst outlives this call, so it gets a handle to the target, which Fire can find empty
    // later, instead of the reference.
    startSequence(BurstShootTargetCoroutine(targetTransform.ref(), ammoCount, intervalSeconds,
                                            cooldownSeconds, otherShootDegrees));
}

void Cannon::BurstShootChildTarget(engine::GameObject& targetTransform, int ammoCount,
                                   float intervalSeconds, float cooldownSeconds,
                                   const Offsets& otherShootDegrees) {
    if (_isBurstShoot) {
        return;
    }
    startSequence(BurstShootChildTargetCoroutine(targetTransform.ref(), ammoCount, intervalSeconds,
                                                 cooldownSeconds, otherShootDegrees));
}

// An aimed burst without a target is dropped before any sequence starts, so it costs no cooldown
// and the next request is free to fire.
void Cannon::BurstShoot(const Burst& burst, engine::GameObject* target) {
    switch (burst.aim) {
    case Aim::Fixed:
        BurstShoot(burst.degree, burst.shots, burst.interval, burst.cooldown, burst.offsets);
        break;
    case Aim::FromMount:
        if (target != nullptr) {
            BurstShootTarget(*target, burst.shots, burst.interval, burst.cooldown, burst.offsets);
        }
        break;
    case Aim::FromEachMuzzle:
        if (target != nullptr) {
            BurstShootChildTarget(*target, burst.shots, burst.interval, burst.cooldown,
                                  burst.offsets);
        }
        break;
    }
}

engine::Sequence Cannon::BurstShootCoroutine(float shootDegree, int ammoCount,
                                             float intervalSeconds, float cooldownSeconds,
                                             Offsets otherShootDegrees) {
    // The offsets arrive by value and are moved on, so the running coroutine owns its list.
    return BurstCoroutine({Aim::Fixed, shootDegree, {}}, ammoCount, intervalSeconds,
                          cooldownSeconds, std::move(otherShootDegrees));
}

engine::Sequence Cannon::BurstShootTargetCoroutine(engine::Ref<engine::GameObject> targetTransform,
                                                   int ammoCount, float intervalSeconds,
                                                   float cooldownSeconds,
                                                   Offsets otherShootDegrees) {
    return BurstCoroutine({Aim::FromMount, 0, targetTransform}, ammoCount, intervalSeconds,
                          cooldownSeconds, std::move(otherShootDegrees));
}

engine::Sequence
Cannon::BurstShootChildTargetCoroutine(engine::Ref<engine::GameObject> targetTransform,
                                       int ammoCount, float intervalSeconds, float cooldownSeconds,
                                       Offsets otherShootDegrees) {
    return BurstCoroutine({Aim::FromEachMuzzle, 0, targetTransform}, ammoCount, intervalSeconds,
                          cooldownSeconds, std::move(otherShootDegrees));
}

engine::Sequence Cannon::BurstCoroutine(Volley volley, int ammoCount, float intervalSeconds,
                                        float cooldownSeconds, Offsets otherShootDegrees) {
    // Checked again because the coroutines are public and can be started without passing through
    // the guards of the plain calls.
    if (_isBurstShoot) {
        co_return;
    }
    _isBurstShoot = true;
    for (int i = 0; i < ammoCount; ++i) {
        Fire(volley, otherShootDegrees);
        // The interval lies between shots only; the cooldown follows the last one directly. Three
        // shots at 0.2 with a cooldown of 1 fire at about 0, 0.2 and 0.4 seconds, and the flag
        // falls at about 1.4.
        if (i < ammoCount - 1) {
            co_await engine::WaitSeconds{intervalSeconds};
        }
    }
    // The flag stays set during the cooldown, so requests made in that time are dropped, not
    // queued.
    co_await engine::WaitSeconds{cooldownSeconds};
    _isBurstShoot = false;
}

void Cannon::Fire(const Volley& volley, const Offsets& otherShootDegrees) {
    if (volley.aim == Aim::Fixed) {
        engine::GameObject& mount = gameObject();
        for (std::size_t i = 0; i < mount.childCount(); ++i) {
            FireFrom(mount.child(i).position(), volley.shootDegree, otherShootDegrees);
        }
        return;
    }
    // A target gone since the burst began takes the rest of the burst's volleys with it.
    engine::GameObject* target = volley.target.get();
    if (target == nullptr) {
        return;
    }
    // Both calls read the target's position now. ShootTarget comes back into Fire with a fixed
    // aim, which returns in the branch above, so the recursion is one level deep.
    if (volley.aim == Aim::FromMount) {
        ShootTarget(target->position(), otherShootDegrees);
    } else {
        ShootChildTarget(target->position(), otherShootDegrees);
    }
}

bool Cannon::MayAimAt(engine::Vec3 targetPosition) const {
    // A mount at or below the lower border no longer aims. Fixed volleys skip this test and still
    // fire there.
    if (playfield::heightAboveCamera(gameObject()) <= -playfield::BorderY) {
        return false;
    }
    const engine::Vec3 mount = gameObject().position();
    const float dx = targetPosition.x - mount.x;
    const float dy = targetPosition.y - mount.y;
    // Strictly greater: a target exactly 2 away is still too close. With dx 0 and dy -2 the
    // distance is 2 and the volley stays silent.
    return std::sqrt(dx * dx + dy * dy) > MinimumTargetDistance;
}

void Cannon::FireFrom(engine::Vec3 muzzle, float mainDegree, const Offsets& otherShootDegrees) {
    // Offsets are added to the main angle, not to each other: 270 with offsets -15 and 15 gives
    // 270, 255 and 285. An empty list leaves the main projectile alone.
    InstantiateBullet(muzzle, mainDegree);
    for (float offset : otherShootDegrees) {
        InstantiateBullet(muzzle, mainDegree + offset);
    }
}

void Cannon::InstantiateBullet(engine::Vec3 position, float degree) {
    // Without a template the shot is skipped, and no event is logged for it.
    if (_bulletPrefab == nullptr) {
        return;
    }
    engine::GameObject& projectile =
        scene().instantiate(*_bulletPrefab, position, 0, playfield::skyArea());
    auto* bullet = projectile.getComponent<BulletController>();
    // A template need not carry a BulletController; its object is then created without being given
    // a heading.
    if (bullet != nullptr) {
        bullet->SetDegree(degree);
    }
    engine::EventLog& events = engine().events();
    if (events.active()) {
        // A dynamic_cast of a null pointer gives null, so a projectile without the component is
        // logged as a bullet.
        const bool missile = dynamic_cast<MissileController*>(bullet) != nullptr;
        events.emit("fire", {{"projectile", missile ? "Missile" : "Bullet"},
                             {"x", position.x},
                             {"y", position.y},
                             {"degree", degree}});
    }
}

float Cannon::ComputeTargetDegree(engine::Vec3 targetPosition, engine::Vec3 sourcePosition) {
    // atan2 takes y first. A target straight below its source, with a difference of (0, -3), gives
    // -90 degrees.
    return engine::portable::atan2(targetPosition.y - sourcePosition.y,
                                   targetPosition.x - sourcePosition.x) *
           engine::RadToDeg;
}

} // namespace game
