#include "app/Autoplay.h"

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "player/DragSteering.h"
#include "player/PlayerController.h"
#include "player/PlayerState.h"
#include "player/PlayerStateMove.h"
#include "session/GameManager.h"

namespace app {

namespace {
// Long enough for a watcher to read the game-over panel; pressed again as long as it shows.
constexpr int PressAfterFrames = 120;
// The finger stays this far (as a share of the screen) inside the screen's edges.
constexpr float EdgeMargin = 0.06f;
} // namespace

engine::Input::Sample Autoplay::next() {
    engine::Scene* scene = engine_->scene();
    if (scene == nullptr) {
        return lift();
    }
    // The game-over panel's continue, the ending's way back to the title.
    for (const char* name : {"ContinueButton", "ReturnButton"}) {
        if (const auto button = engine_->ui().screenCentreOf(*scene, name)) {
            return pressButton(*button);
        }
    }
    buttonFrames_ = 0;
    const game::GameManager* session = game::GameManager::Instance();
    const game::PlayerController* player =
        session != nullptr ? session->GetPlayerController() : nullptr;
    if (player == nullptr || player->CurrentState() != game::PlayerState::PlayerStateMove()) {
        return lift();
    }
    return steer(*player);
}

engine::Input::Sample Autoplay::pressButton(engine::Vec2 button) {
    ++buttonFrames_;
    if (finger_.down) {
        // Let go where it was pressed: that is the click.
        finger_.down = false;
        buttonFrames_ = 0;
    } else if (buttonFrames_ >= PressAfterFrames) {
        finger_ = {true, button};
    }
    return finger_;
}

engine::Input::Sample Autoplay::lift() {
    finger_.down = false;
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
    const auto& display = engine_->display();
    const engine::Vec2 point{random_.range(0.3f, 0.7f) * static_cast<float>(display.screenWidth()),
                             random_.range(0.15f, 0.4f) *
                                 static_cast<float>(display.screenHeight())};
    if (usable(point)) {
        finger_ = {true, point};
    }
    return finger_;
}

engine::Input::Sample Autoplay::steer(const game::PlayerController& player) {
    if (!finger_.down) {
        return press();
    }
    const engine::Camera* camera = engine::Camera::main(*engine_->scene());
    const engine::Vec3 eye = camera != nullptr ? camera->gameObject().position() : engine::Vec3{};
    sight_.look(*engine_->scene(), eye.y, player.gameObject().getComponent<engine::Collider>());
    const engine::Vec3 at = player.gameObject().localPosition();
    const engine::Vec2 move = planner_.move({at.x, at.y}, sight_, random_);
    // The helicopter moves by the finger's viewport motion times the gain; y counts more.
    const float gain = game::PlayerStateMove::MoveSpeed + player.MoveSpeedAdjust();
    const auto& display = engine_->display();
    const engine::Vec2 point{
        finger_.position.x + move.x / gain * static_cast<float>(display.screenWidth()),
        finger_.position.y + move.y / gain * static_cast<float>(display.screenHeight()) /
                                 game::DragSteering::VerticalFactor};
    if (!usable(point)) {
        // The finger would leave the screen: lift it, and press further in next frame.
        return lift();
    }
    finger_.position = point;
    return finger_;
}

} // namespace app
