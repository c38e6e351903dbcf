/*
 * Runs the helicopter's state machine: onUpdate calls the current state, and the pointer it
 * returns becomes the state for the next frame. Contacts arrive outside that loop; an item raises
 * the power level or the score, while an enemy resets the power, switches to the respawn state and
 * starts the invincibility sequence. The states call back into the controller to fire, switch the
 * muzzle flash and reset the drag point. They are shared objects that keep their flags between
 * uses, so a fresh entry needs Initialize() before setState().
 */
#include "player/PlayerController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "game/LaunchOptions.h"
#include "player/DragSteering.h"
#include "player/HelicopterParts.h"
#include "player/PlayerState.h"
#include "player/PlayerStateRespawn.h"
#include "player/PlayerStateTakeOff.h"
#include "playfield/Session.h"
#include "playfield/ShakeAndFlash.h"
#include "session/PauseMenu.h"
#include "sound/AudioManager.h"

#include <algorithm>

namespace game {

namespace {
constexpr float DefaultMoveSpeedAdjust = 5;
constexpr int ItemScoreAtFullPower = 1000;
constexpr float ShotStartAbove = 1;
constexpr float FlightRotorSpeed = 1.5f;
constexpr engine::Rgba InvincibleTint{1, 1, 1, 0.5f};
constexpr engine::Rgba NormalTint{1, 1, 1, 1};

void playSound(SoundEffect effect, float volume) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySoundEffect(effect, volume);
    }
}
} // namespace

// Levels are clamped to 0..5 and the event goes out only on a change: asking for 7 at level 5 does
// nothing.
void PlayerController::SetPowerUpLevel(int level) {
    const int clamped = std::clamp(level, 0, MaxPowerUpLevel);
    if (clamped != _powerUpLevel) {
        _powerUpLevel = clamped;
        engine().events().emit("power", {{"level", _powerUpLevel}});
    }
}

// Not clamped at 0: the respawn counts down to -1 through here, which means the game is over.
void PlayerController::SetRemaining(int remaining) {
    _remaining = remaining;
    engine().events().emit("remaining", {{"value", _remaining}});
}

void PlayerController::onCreated() {
    _muzzleFlash = gameObject().find("MuzzleFlash");
    _moveSpeedAdjust =
        engine().store().getFloat("PlayerMoveSpeedAdjust", DefaultMoveSpeedAdjust,
                                  DragSteering::MinSpeedAdjust, DragSteering::MaxSpeedAdjust);
}

void PlayerController::onStart() {
    HideMuzzleFlash();
    PlayerState* takeOff = PlayerState::PlayerStateTakeOff();
    takeOff->Initialize();
    if (LaunchOptions::current().at) {
        // A start part-way up a stage, with no pad below: already in flight.
        HelicopterParts parts(gameObject());
        // The pose from which the landing later starts its descent: size 1, shadow offset 1, rotor
        // speed 1.5.
        parts.setSize(1);
        parts.setShadowOffset(1);
        parts.setRotorSpeed(FlightRotorSpeed);
        parts.playTakeOff();
        setState(PlayerState::PlayerStateMove());
        return;
    }
    setState(takeOff);
}

void PlayerController::onUpdate() {
    // A paused game's pointer is on the pause panel, not steering.
    if (const PauseMenu* pause = PauseMenu::Instance(); pause != nullptr && pause->IsPaused()) {
        return;
    }
    if (_playerState != nullptr) {
        setState(_playerState->Update(*this));
    }
}

void PlayerController::setState(PlayerState* state) {
    if (state == _playerState) {
        return;
    }
    _playerState = state;
    engine().events().emit("player_state", {{"state", state->Name()}});
}

void PlayerController::Landing() {
    PlayerState* landing = PlayerState::PlayerStateLanding();
    landing->Initialize();
    setState(landing);
}

void PlayerController::Shot() {
    engine::GameObject* skyArea = playfield::skyArea();
    const auto level = static_cast<std::size_t>(_powerUpLevel);
    // Without a sky area or a prefab for this level there is neither a shot nor a "shot" event.
    if (skyArea == nullptr || level >= _shotPrefabs.size() || _shotPrefabs[level] == nullptr) {
        return;
    }
    // Parented to the sky area and not to the helicopter, so shots already fired do not follow the
    // steering.
    engine::GameObject& pattern = scene().instantiate(*_shotPrefabs[level], skyArea);
    const engine::Vec3 at = gameObject().position();
    pattern.setPosition({at.x, at.y + ShotStartAbove, 0});
    const engine::Vec3 local = gameObject().localPosition();
    engine().events().emit("shot", {{"level", _powerUpLevel}, {"x", local.x}, {"y", local.y}});
}

void PlayerController::ShowMuzzleFlash() {
    if (auto* flash = _muzzleFlash.get()) {
        flash->setActive(true);
    }
}

void PlayerController::HideMuzzleFlash() {
    if (auto* flash = _muzzleFlash.get()) {
        flash->setActive(false);
    }
}

void PlayerController::onContact(engine::GameObject& other) {
    // Items are taken even while invincible; only enemy contacts are ignored then.
    if (other.compareTag("Item")) {
        takeItem(other);
    } else if (other.compareTag("Enemy") && !_isInvincible &&
               !LaunchOptions::current().invincible) {
        takeHit();
    }
}

void PlayerController::takeItem(engine::GameObject& item) {
    const engine::Vec3 at = item.position();
    engine().events().emit("item", {{"action", "take"}, {"x", at.x}, {"y", at.y}});
    playSound(SoundEffect::Item, 1);
    if (_powerUpLevel < MaxPowerUpLevel) {
        SetPowerUpLevel(_powerUpLevel + 1);
    } else {
        playfield::addScore(ItemScoreAtFullPower);
    }
    scene().destroy(item);
}

void PlayerController::takeHit() {
    engine().events().emit("hit");
    // Felt as well as seen, as strongly as the player lets big blasts shake the screen.
    const float share = ShakeAndFlashSetting::share(ShakeAndFlashSetting::read(engine().store()));
    // The cast drops the fraction, so a product below 1 gives no vibration at all.
    const int felt = static_cast<int>(static_cast<float>(_hitVibrationMilliseconds) * share);
    if (felt > 0) {
        engine().haptics().vibrate(felt);
    }
    // Set at once, so that touching a second enemy straight afterwards does not cost another
    // helicopter.
    _isInvincible = true;
    // Makes the next drag frame a fresh one. With the old point kept, a finger moved during the
    // respawn would throw the new helicopter by all that travel in one frame.
    _beforeViewportPoint = {};
    SetPowerUpLevel(0);
    playSound(SoundEffect::BossExplosion, 1);
    if (_explosion != nullptr) {
        // Placed under the helicopter's parent, so the explosion stays behind when the respawn
        // moves the helicopter below the view.
        scene().instantiate(*_explosion, gameObject().position(), 0, gameObject().parent());
    }
    // A hit during the take-off ends it: the new helicopter comes up flying and the scroll
    // starts as soon as it is in view. A hit during the landing hands back to the landing
    // after the respawn, whose end goes on to the next take-off.
    PlayerState* interrupted = _playerState;
    PlayerStateRespawn& respawn = PlayerStateRespawn::Shared();
    // Must come before FinishTakeOff() and ResumeWith(), since it clears what they set.
    respawn.Initialize();
    if (interrupted == PlayerState::PlayerStateTakeOff()) {
        PlayerStateTakeOff::Shared().CutShort();
        respawn.FinishTakeOff();
    } else if (interrupted == PlayerState::PlayerStateLanding()) {
        respawn.ResumeWith(interrupted);
    }
    setState(&respawn);
    startSequence(InvincibleCoroutine());
}

// Only ends the immunity; takeHit() has already switched it on. The respawn uses up about 2.8 of
// the five seconds (1 waiting, then 9 units of climb at 5 a second), which leaves about 2.2 once
// the helicopter is up.
engine::Sequence PlayerController::InvincibleCoroutine() {
    HelicopterParts parts(gameObject());
    parts.tint(InvincibleTint);
    co_await engine::WaitSeconds{InvincibleSeconds};
    parts.tint(NormalTint);
    _isInvincible = false;
}

} // namespace game
