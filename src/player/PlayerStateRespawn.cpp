/*
 * Replaces a lost helicopter by moving the same object below the view, waiting, taking one off the
 * spares and raising it again. Update requests the sequence every frame and _isRespawn turns away
 * all requests after the first. When the callback reports the end, Update passes control to the
 * state set by ResumeWith(), or to manual flight.
 */
#include "player/PlayerStateRespawn.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "player/HelicopterParts.h"
#include "player/PlayerController.h"
#include "session/GameManager.h"

namespace game {

namespace {
constexpr float BelowViewY = -10;
constexpr float WaitBelowSeconds = 1;
constexpr float RiseSpeed = 5;
constexpr float RiseTopY = -1;
constexpr float FullRotorSpeed = 1.5f;
} // namespace

PlayerStateRespawn& PlayerStateRespawn::Shared() {
    static PlayerStateRespawn state;
    return state;
}

void PlayerStateRespawn::Initialize() {
    _isRespawn = false;
    _isRespawnEnd = false;
    _nextState = nullptr;
    _isFinishTakeOff = false;
}

PlayerState* PlayerStateRespawn::Update(PlayerController& playerController) {
    playerController.startSequence(
        RespawnCoroutine(playerController, [this](bool ended) { _isRespawnEnd = ended; }));
    if (!_isRespawnEnd) {
        return this;
    }
    // Read before Initialize(), which clears _nextState.
    PlayerState* next = _nextState != nullptr ? _nextState : PlayerStateMove();
    Initialize();
    return next;
}

engine::Sequence PlayerStateRespawn::RespawnCoroutine(PlayerController& playerController,
                                                      Callback callback) {
    if (_isRespawn) {
        co_return;
    }
    _isRespawn = true;
    engine::GameObject& helicopter = playerController.gameObject();
    const engine::Vec3 hitAt = helicopter.localPosition();
    // Only y changes, so the new helicopter rises in the column where the old one was hit.
    helicopter.setLocalPosition({hitAt.x, BelowViewY, hitAt.z});
    playerController.HideMuzzleFlash();
    co_await engine::WaitSeconds{WaitBelowSeconds};

    playerController.SetRemaining(playerController.Remaining() - 1);
    if (GameManager* session = GameManager::Instance()) {
        // With one spare the count drops to 0 and play goes on with the last helicopter; the next
        // loss makes it -1 and ends the game.
        if (playerController.Remaining() < 0) {
            session->GameOver();
        } else {
            session->ShowPlayerRemaining();
        }
    }
    HelicopterParts parts(helicopter);
    parts.setRotorSpeed(FullRotorSpeed);
    parts.playTakeOff();
    // Read only after the wait, so FinishTakeOff() has to be called before that second is over.
    const bool finishTakeOff = _isFinishTakeOff;
    if (finishTakeOff) {
        parts.setSize(1);
        parts.setShadowOffset(1);
    }
    // Climbs from -10 to -1 in about 1.8 seconds. The last step is not clamped, so the helicopter
    // may stop slightly above -1.
    while (helicopter.localPosition().y < RiseTopY) {
        helicopter.translate({0, RiseSpeed * playerController.engine().clock().delta(), 0});
        co_await engine::EndOfFrame{};
    }
    // The interrupted take-off no longer runs to its end, so the scroll is started from here.
    if (finishTakeOff) {
        if (GameManager* session = GameManager::Instance()) {
            session->MoveScroll();
        }
    }
    callback(true);
}

} // namespace game
