/*
 * Runs the take-off as one timed sequence driven by three flags. Each Update starts a sequence,
 * but _isTakeOff lets only the first past its opening check. When that one finishes, its callback
 * raises _isTakeOffEnd, and the Update that sees it clears the flags and hands over to the move
 * state. The flags live in one shared object, so they must be cleared before another take-off can
 * run.
 */
#include "player/PlayerStateTakeOff.h"

#include "player/HelicopterParts.h"
#include "player/PlayerController.h"
#include "session/GameManager.h"

namespace game {

namespace {
constexpr float GroundSize = 0.5f;
constexpr int SpinUpSteps = 15;
constexpr float SpinUpStep = 0.1f;
constexpr float SpinUpStepSeconds = 0.5f;
constexpr int ClimbSteps = 10;
constexpr float ClimbSizeStep = 0.05f;
constexpr float ClimbShadowStep = 0.1f;
constexpr float ClimbStepSeconds = 0.1f;
} // namespace

PlayerStateTakeOff& PlayerStateTakeOff::Shared() {
    static PlayerStateTakeOff state;
    return state;
}

void PlayerStateTakeOff::Initialize() {
    _isTakeOff = false;
    _isTakeOffEnd = false;
    _isCutShort = false;
}

void PlayerStateTakeOff::CutShort() {
    // A take-off that has already called back is over: only its flags are left to clear.
    if (_isTakeOffEnd) {
        Initialize();
    } else {
        // With no take-off running this stays false, so a hit at another time cannot cancel the
        // next take-off.
        _isCutShort = _isTakeOff;
    }
}

bool PlayerStateTakeOff::endIfCutShort() {
    if (!_isCutShort) {
        return false;
    }
    // Clearing _isTakeOff here lets a later Update begin again, so the caller must return at once.
    Initialize();
    return true;
}

PlayerState* PlayerStateTakeOff::Update(PlayerController& playerController) {
    playerController.startSequence(
        TakeOffCoroutine(playerController, [this](bool ended) { _isTakeOffEnd = ended; }));
    if (!_isTakeOffEnd) {
        return this;
    }
    Initialize();
    return PlayerStateMove();
}

engine::Sequence PlayerStateTakeOff::TakeOffCoroutine(PlayerController& playerController,
                                                      Callback callback) {
    if (_isTakeOff) {
        co_return;
    }
    _isTakeOff = true;
    HelicopterParts parts(playerController.gameObject());
    float size = GroundSize;
    float shadow = 0;
    parts.setSize(size);
    parts.setShadowOffset(shadow);
    parts.setRotorSpeed(0);
    parts.playTakeOff();
    co_await engine::WaitSeconds{0.5f};
    if (endIfCutShort()) {
        co_return;
    }

    float speed = 0;
    // Fifteen steps of 0.1 every half second bring the rotor to 1.5 in 7.5 seconds.
    for (int i = 0; i < SpinUpSteps; ++i) {
        speed += SpinUpStep;
        parts.setRotorSpeed(speed);
        co_await engine::WaitSeconds{SpinUpStepSeconds};
        if (endIfCutShort()) {
            co_return;
        }
    }
    for (int i = 0; i < ClimbSteps; ++i) {
        size += ClimbSizeStep;
        shadow += ClimbShadowStep;
        parts.setSize(size);
        parts.setShadowOffset(shadow);
        co_await engine::WaitSeconds{ClimbStepSeconds};
        if (endIfCutShort()) {
            co_return;
        }
    }
    // Ten steps already lead from 0.5 to 1 and from 0 to 1; setting both outright drops the
    // rounding error of the repeated additions.
    parts.setSize(1);
    parts.setShadowOffset(1);
    if (GameManager* session = GameManager::Instance()) {
        session->MoveScroll();
    }
    callback(true);
}

} // namespace game
