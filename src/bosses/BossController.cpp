/*
 * Drives a boss from its entrance to its explosion. Each frame it slides in, or steers sideways
 * and patrols up and down, letting the height band choose which subclass method fires. Shots wear
 * down its life until a hit sets the destroyed flag, which stops movement and removes the guns.
 * Subclasses supply the speeds, the steering and the bursts, built on the Follow, Dash and Fire
 * helpers here.
 */
#include "bosses/BossController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "playfield/ScatterOffset.h"
#include "playfield/Session.h"
#include "playfield/TargetDestruction.h"
#include "sound/AudioManager.h"

#include <cmath>

namespace game {

engine::Ref<BossController> BossController::_onScreen;

void BossController::onCreated() {
    _startLife = _life;
    _onScreen = engine::Ref<BossController>(this);
    _bodyTransform = gameObject().find("Body");
    if (engine::GameObject* body = _bodyTransform.get()) {
        _damageFlash.SetSprites({body->getComponent<engine::Sprite>()});
    }
}

void BossController::onContact(engine::GameObject& other) {
    // The flag makes the kill happen once: shots that arrive during the explosions neither score
    // again nor call Killed() again, and are not used up.
    if (_isDestroy || !other.compareTag("Shot")) {
        return;
    }
    scene().destroy(other);
    if (_damageFlash.TakeHit(*this, _life)) {
        _isDestroy = true;
        playfield::addScore(_score);
        Killed();
        return;
    }
    // Looks at the life left after the hit, so a fire starts only when that is an exact multiple
    // of the step.
    if (_life % FireLifeStep == 0 && _smallFirePrefab != nullptr) {
        const engine::Vec3 at =
            gameObject().position() + playfield::scatterOffset(engine().random(), FireRadius);
        scene().instantiate(*_smallFirePrefab, at, 0, _bodyTransform.get());
    }
}

// The wait also follows the last small explosion, so the boss goes ExplosionCount times
// ExplosionInterval seconds after the start. The position is read anew for each one, and a missing
// prefab or audio manager just leaves out its part.
engine::Sequence BossController::ExplosionCoroutine(float radius) {
    for (int i = 0; i < ExplosionCount; ++i) {
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->PlaySoundEffect(SoundEffect::GroundExplosion, 1);
        }
        if (_explosionPrefab != nullptr) {
            const engine::Vec3 at =
                gameObject().position() + playfield::scatterOffset(engine().random(), radius);
            scene().instantiate(*_explosionPrefab, at, 0);
        }
        co_await engine::WaitSeconds{ExplosionInterval};
    }
    destroyTarget(*this, {.sound = SoundEffect::BossExplosion,
                          .score = _score,
                          .explosionPrefab = _bigExplosionPrefab,
                          .debrisPrefab = _debrisPrefab,
                          .kind = "boss",
                          .type = _typeName,
                          .destroyedAction = &_destroyedAction,
                          .isBoss = true});
}

// The edges belong to the bands: with a middle top of 3.5, a height of exactly 3.5 is still
// Middle. Heights in the gaps are Between, where nothing changes direction.
BossController::Band BossController::BandAt(float y, float middleBandTopY) {
    if (y >= TopBandY) {
        return Band::Top;
    }
    if (y <= middleBandTopY && y >= MiddleBandBottomY) {
        return Band::Middle;
    }
    if (y <= BottomBandY) {
        return Band::Bottom;
    }
    return Band::Between;
}

void BossController::onUpdate() {
    if (_isDestroy) {
        DisableGunMounts();
        return;
    }
    engine::GameObject& self = gameObject();
    const float y = self.localPosition().y;
    const float delta = Delta();
    // During the entrance the boss neither steers nor fires. The first frame that finds it below
    // AppearanceEndY goes straight on to the patrol, and the entrance does not start again when
    // the boss climbs back up.
    if (_isAppearance) {
        if (y >= AppearanceEndY) {
            self.translate({0, -AppearanceSpeed * delta, 0});
            return;
        }
        _isAppearance = false;
    }
    // Call this once a frame, because Dash loses speed with each call.
    const float velocityX = SteerX();
    // Top turns the boss down and Bottom turns it up; Middle and Between keep the direction, so it
    // travels the whole way between the two ends.
    switch (BandAt(y, MiddleBandTopY())) {
    case Band::Top:
        TopBand();
        _directionY = -1;
        break;
    case Band::Middle:
        MiddleBand();
        break;
    case Band::Bottom:
        BottomBand();
        _directionY = 1;
        break;
    case Band::Between:
        break;
    }
    AnyBand();
    self.translate({velocityX * delta, SpeedY() * _directionY * delta, 0});
}

// A missing mount gives an empty reference, which Fire and Disable both skip.
engine::Ref<Cannon> BossController::FindGunMount(const char* path) const {
    engine::GameObject* mount = gameObject().find(path);
    return mount != nullptr ? mount->getComponent<Cannon>() : nullptr;
}

void BossController::Disable(std::initializer_list<engine::Ref<Cannon>*> gunMounts) {
    for (engine::Ref<Cannon>* ref : gunMounts) {
        if (Cannon* cannon = ref->get()) {
            cannon->scene().destroy(*cannon);
        }
        *ref = nullptr;
    }
}

void BossController::Fire(const engine::Ref<Cannon>& gunMount, const Burst& burst) {
    Cannon* cannon = gunMount.get();
    engine::GameObject* player = playfield::player();
    // An aimed burst needs a player, while a fixed one goes ahead without, so the player passed on
    // below may be null for Aim::Fixed.
    if (cannon == nullptr || cannon->IsBurstShooting() ||
        (burst.aim != Aim::Fixed && player == nullptr)) {
        return;
    }
    cannon->BurstShoot(burst, player);
}

float BossController::Delta() const {
    return engine().clock().delta();
}

// Positive when the boss is to the right of the player. Without a player it is 0, as if the boss
// were right above.
float BossController::DistanceFromPlayerX() const {
    const engine::GameObject* player = playfield::player();
    return player != nullptr ? gameObject().position().x - player->position().x : 0;
}

// With a dead zone of 1, a boss at x 3 and a player at x 1 give d = 2, so the boss heads left.
// Inside the zone it keeps its last direction, so it passes the player and turns back only when
// more than 1 beyond.
float BossController::Follow(float& directionX, float deadZone, float speedX) const {
    const float d = DistanceFromPlayerX();
    if (std::abs(d) > deadZone) {
        directionX = d < 0 ? 1.0f : -1.0f;
    }
    return speedX * directionX;
}

float BossController::Dash(float& speedX, float& directionX, float minimumSpeed,
                           float deceleration) const {
    // A starting speed of 0 makes the first call begin a dash. From 3 with a deceleration of 1 the
    // speed takes about 2.9 seconds to fall below 0.1, and only then is the side chosen again. A
    // distance of exactly 0, as with no player, goes left.
    if (speedX < 0.1f) {
        speedX = minimumSpeed;
        directionX = DistanceFromPlayerX() < 0 ? 1.0f : -1.0f;
    } else {
        speedX -= deceleration * Delta();
    }
    return speedX * directionX;
}

} // namespace game
