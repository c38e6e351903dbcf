#include "player/PlayerStateMove.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "player/PlayerController.h"

namespace game {

namespace {
// Clears the interval flag however the shot sequence ends: the helicopter may be destroyed
// with its scene mid-interval, and the flag outlives the scene on the shared state.
class IntervalGuard {
  public:
    explicit IntervalGuard(bool& flag) : flag_(&flag) {}
    IntervalGuard(const IntervalGuard&) = delete;
    IntervalGuard& operator=(const IntervalGuard&) = delete;
    ~IntervalGuard() { *flag_ = false; }

  private:
    bool* flag_;
};
} // namespace

PlayerStateMove& PlayerStateMove::Shared() {
    static PlayerStateMove state;
    return state;
}

PlayerState* PlayerStateMove::Update(PlayerController& playerController) {
    const engine::Input& input = playerController.engine().input();
    if (input.held()) {
        const engine::Camera* camera = engine::Camera::main(playerController.scene());
        if (camera == nullptr) {
            return this;
        }
        const engine::Vec3 point =
            DragSteering::GetViewportPoint(*camera, input.position().x, input.position().y);
        engine::Vec3 before = playerController.BeforeViewportPoint();
        if (DragSteering::Step(playerController.gameObject(), before, point,
                               MoveSpeed + playerController.MoveSpeedAdjust())) {
            playerController.ShowMuzzleFlash();
        }
        playerController.SetBeforeViewportPoint(before);
        playerController.startSequence(ShotCoroutine(playerController));
    } else if (input.released()) {
        playerController.SetBeforeViewportPoint({});
        playerController.HideMuzzleFlash();
    }
    // Keys and gamepads beside the finger: they steer on the scaled clock (so a pause or a
    // game over holds them) and fire while the fire button is held.
    const float gain = MoveSpeed + playerController.MoveSpeedAdjust();
    if (input.steer() != engine::Vec2{}) {
        DragSteering::Nudge(playerController.gameObject(), input.steer(), gain,
                            playerController.engine().clock().delta());
    }
    if (input.fireHeld() && !input.held()) {
        playerController.ShowMuzzleFlash();
        playerController.startSequence(ShotCoroutine(playerController));
    } else if (input.fireReleased() && !input.held()) {
        playerController.HideMuzzleFlash();
    }
    return this;
}

engine::Sequence PlayerStateMove::ShotCoroutine(PlayerController& playerController) {
    if (_isShot) {
        co_return;
    }
    _isShot = true;
    const IntervalGuard guard(_isShot);
    const float interval = ShotSpeeds[static_cast<std::size_t>(playerController.PowerUpLevel())];
    playerController.Shot();
    co_await engine::WaitSeconds{interval};
}

} // namespace game
