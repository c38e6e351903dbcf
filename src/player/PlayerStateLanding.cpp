/*
 * Lands the helicopter in one long sequence: approach to the pad, descent, then rotor run-down.
 * Update asks for the sequence every frame, but _isLanding lets only the first request through.
 * The sequence reports its end through the callback, which sets _isLandingEnd, and Update then
 * resets both flags and hands over to the take-off.
 */
#include "player/PlayerStateLanding.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PortableMath.h"
#include "player/HelicopterParts.h"
#include "player/PlayerController.h"

#include <cmath>

namespace game {

namespace {
constexpr engine::Vec3 PadPoint{0, -1, 0};
constexpr float PadReach = 0.1f;
constexpr float ApproachSpeed = 2;
constexpr float FullRotorSpeed = 1.5f;
constexpr int DescentSteps = 10;
constexpr float DescentSizeStep = 0.05f;
constexpr float DescentShadowStep = 0.1f;
constexpr float DescentStepSeconds = 0.1f;
constexpr int SpinDownSteps = 15;
constexpr float SpinDownStep = 0.1f;
constexpr float SpinDownStepSeconds = 0.5f;

// An open square around the pad point: x between -0.1 and 0.1, y between -1.1 and -0.9.
bool onPad(engine::Vec3 p) {
    return p.x > PadPoint.x - PadReach && p.x < PadPoint.x + PadReach &&
           p.y > PadPoint.y - PadReach && p.y < PadPoint.y + PadReach;
}
} // namespace

PlayerStateLanding& PlayerStateLanding::Shared() {
    static PlayerStateLanding state;
    return state;
}

void PlayerStateLanding::Initialize() {
    _isLanding = false;
    _isLandingEnd = false;
}

PlayerState* PlayerStateLanding::Update(PlayerController& playerController) {
    playerController.startSequence(
        LandingCoroutine(playerController, [this](bool ended) { _isLandingEnd = ended; }));
    if (!_isLandingEnd) {
        return this;
    }
    Initialize();
    // The take-off may hold stale flags from one interrupted by a hit; clearing them does
    // nothing on the normal path and lets every landing hand over to a full take-off.
    PlayerState* takeOff = PlayerStateTakeOff();
    takeOff->Initialize();
    return takeOff;
}

engine::Sequence PlayerStateLanding::LandingCoroutine(PlayerController& playerController,
                                                      Callback callback) {
    // Still set when a respawn returns to an interrupted landing, because that path does not call
    // Initialize(); Update then waits for the sequence already begun.
    if (_isLanding) {
        co_return;
    }
    _isLanding = true;
    playerController.HideMuzzleFlash();
    playerController.SetBeforeViewportPoint({});
    HelicopterParts parts(playerController.gameObject());
    parts.setRotorSpeed(FullRotorSpeed);
    parts.playTakeOff();

    engine::GameObject& helicopter = playerController.gameObject();
    while (!onPad(helicopter.localPosition())) {
        const engine::Vec3 p = helicopter.localPosition();
        // The heading is worked out anew each frame, so a step that overshoots the pad is followed
        // by one back towards it.
        const float angle = engine::portable::atan2(PadPoint.y - p.y, PadPoint.x - p.x);
        const float step = ApproachSpeed * playerController.engine().clock().delta();
        helicopter.translate(
            {engine::portable::cos(angle) * step, engine::portable::sin(angle) * step, 0});
        co_await engine::NextFrame{};
    }
    helicopter.setPosition(PadPoint);

    float size = 1;
    float shadow = 1;
    parts.setSize(size);
    parts.setShadowOffset(shadow);
    // Ten steps of 0.1 seconds take the size from 1 to 0.5 and the shadow offset from 1 to 0,
    // which looks like losing height.
    for (int i = 0; i < DescentSteps; ++i) {
        size -= DescentSizeStep;
        shadow -= DescentShadowStep;
        parts.setSize(size);
        parts.setShadowOffset(shadow);
        co_await engine::WaitSeconds{DescentStepSeconds};
    }
    // Repeated float subtraction may miss the end values slightly, so they are set exactly.
    parts.setSize(0.5f);
    parts.setShadowOffset(0);

    float speed = FullRotorSpeed;
    // Fifteen steps of 0.1 bring the rotor from 1.5 to about 0 over 7.5 seconds.
    for (int i = 0; i < SpinDownSteps; ++i) {
        speed -= SpinDownStep;
        parts.setRotorSpeed(speed);
        co_await engine::WaitSeconds{SpinDownStepSeconds};
    }
    callback(true);
}

} // namespace game
