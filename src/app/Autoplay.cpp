#include "app/Autoplay.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "player/DragSteering.h"
#include "player/PlayerController.h"
#include "player/PlayerState.h"
#include "player/PlayerStateMove.h"
#include "session/GameManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {

namespace {
constexpr float Tau = 2 * std::numbers::pi_v<float>;
// The weave the helicopter follows, in units from the camera's centre: across most of the
// width, up and down within the lower half.
constexpr float WeaveWidth = 3;
constexpr float WeaveCentreY = -3.5f;
constexpr float WeaveHeight = 2;
constexpr float WeaveFramesX = 300;
constexpr float WeaveFramesY = 470;
// The most the helicopter is asked to move in a frame, so that the finger glides.
constexpr float MostStep = 0.2f;
constexpr int ShortestDrag = 240;
constexpr int LongestDrag = 900;
constexpr int ShortestLift = 4;
constexpr int LongestLift = 30;
// Long enough for a watcher to read the game-over panel.
constexpr int ContinueAfterFrames = 120;
// The finger stays this far (as a share of the screen) inside the screen's edges.
constexpr float EdgeMargin = 0.03f;
} // namespace

engine::Input::Sample Autoplay::next() {
    engine::Scene* scene = engine_->scene();
    if (scene == nullptr) {
        return lift(0);
    }
    if (const auto button = engine_->ui().screenCentreOf(*scene, "ContinueButton")) {
        return pressContinue(*button);
    }
    continueFrames_ = 0;
    const game::GameManager* session = game::GameManager::Instance();
    const game::PlayerController* player =
        session != nullptr ? session->GetPlayerController() : nullptr;
    if (player == nullptr || player->CurrentState() != game::PlayerState::PlayerStateMove()) {
        return lift(0);
    }
    return steer(*player);
}

engine::Input::Sample Autoplay::pressContinue(engine::Vec2 button) {
    ++continueFrames_;
    if (finger_.down) {
        // Let go where it was pressed: that is the click.
        finger_.down = false;
        continueFrames_ = 0;
    } else if (continueFrames_ >= ContinueAfterFrames) {
        finger_ = {true, button};
    }
    return finger_;
}

engine::Input::Sample Autoplay::lift(int frames) {
    finger_.down = false;
    liftFrames_ = frames;
    return finger_;
}

bool Autoplay::usable(engine::Vec2 point) const {
    const auto& display = engine_->display();
    const float w = static_cast<float>(display.screenWidth());
    const float h = static_cast<float>(display.screenHeight());
    return point.x >= w * EdgeMargin && point.x <= w * (1 - EdgeMargin) &&
           point.y >= h * EdgeMargin && point.y <= h * (1 - EdgeMargin) &&
           !engine_->ui().controlAtScreen(*engine_->scene(), point);
}

engine::Input::Sample Autoplay::press() {
    auto& random = engine_->random();
    const auto& display = engine_->display();
    const engine::Vec2 point{random.range(0.2f, 0.8f) * static_cast<float>(display.screenWidth()),
                             random.range(0.1f, 0.45f) *
                                 static_cast<float>(display.screenHeight())};
    if (!usable(point)) {
        return lift(1);
    }
    dragFrames_ = random.range(ShortestDrag, LongestDrag);
    phaseX_ = random.range(0.0f, Tau);
    phaseY_ = random.range(0.0f, Tau);
    finger_ = {true, point};
    return finger_;
}

engine::Input::Sample Autoplay::steer(const game::PlayerController& player) {
    if (liftFrames_ > 0) {
        --liftFrames_;
        return finger_;
    }
    if (!finger_.down) {
        return press();
    }
    if (--dragFrames_ <= 0) {
        return lift(engine_->random().range(ShortestLift, LongestLift));
    }
    const auto frame = static_cast<float>(engine_->clock().frame());
    const engine::Vec3 at = player.gameObject().localPosition();
    const engine::Vec3 target{
        WeaveWidth * std::sin(Tau * frame / WeaveFramesX + phaseX_),
        WeaveCentreY + WeaveHeight * std::sin(Tau * frame / WeaveFramesY + phaseY_), 0};
    const float moveX = std::clamp(target.x - at.x, -MostStep, MostStep);
    const float moveY = std::clamp(target.y - at.y, -MostStep, MostStep);
    // The helicopter moves by the finger's viewport motion times the gain; y counts more.
    const float gain = game::PlayerStateMove::MoveSpeed + player.MoveSpeedAdjust();
    const auto& display = engine_->display();
    const engine::Vec2 point{
        finger_.position.x + moveX / gain * static_cast<float>(display.screenWidth()),
        finger_.position.y + moveY / gain * static_cast<float>(display.screenHeight()) /
                                 game::DragSteering::VerticalFactor};
    if (!usable(point)) {
        return lift(engine_->random().range(ShortestLift, LongestLift));
    }
    finger_.position = point;
    return finger_;
}

} // namespace app
