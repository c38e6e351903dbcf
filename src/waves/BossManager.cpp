/*
 * Runs one boss encounter from onUpdate. Until the spawner has appeared it only waits; then it
 * creates the boss and gives it a callback, and on later updates it watches the camera for the
 * stop height. The callback drops the medals, restarts the scroll and destroys the spawner. Two
 * flags make the start and the scroll stop happen once each.
 */
#include "waves/BossManager.h"

#include "bosses/BossController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "playfield/Borders.h"
#include "playfield/ScatterOffset.h"
#include "playfield/Session.h"
#include "session/GameManager.h"

#include <array>

namespace game {

namespace {

constexpr std::array BossNames{"Boss1", "GroundBoss1", "Boss2", "GroundBoss2",
                               "Boss3", "GroundBoss3", "Boss4", "GroundBoss4"};
// The array's length comes from the names listed, so a missing or surplus name breaks the build.
// Their order is not checked.
static_assert(BossNames.size() == static_cast<std::size_t>(BossManager::BossType::GroundBoss4) + 1,
              "a name for every boss type");

} // namespace

const std::vector<std::string>& BossManager::BossTypeNames() {
    static const std::vector<std::string> names(BossNames.begin(), BossNames.end());
    return names;
}

void BossManager::onUpdate() {
    engine::GameObject& self = gameObject();
    if (!_isRunning) {
        if (playfield::hasAppeared(self)) {
            _isRunning = true;
            if (engine::GameObject* skyArea = playfield::skyArea()) {
                self.setParent(skyArea, true);
            }
            if (!ShowBoss()) {
                scene().destroy(self);
            }
        }
        // The camera is not looked at in the update that starts the encounter, only from the next
        // one on.
        return;
    }
    GameManager* session = GameManager::Instance();
    // Without a session or camera the flag stays false, so the test is repeated on the next
    // update.
    if (!_isScrollStop && session != nullptr && session->MainCamera() != nullptr &&
        session->MainCamera()->position().y >= _scrollStopPositionY) {
        _isScrollStop = true;
        session->StopScroll();
    }
}

bool BossManager::ShowBoss() {
    const auto index = static_cast<std::size_t>(_bossType);
    // A type beyond the end of the list and an empty slot both end up as null and take the same
    // way out.
    const engine::Template* prefab = index < _bossPrefabs.size() ? _bossPrefabs[index] : nullptr;
    if (prefab == nullptr) {
        return false;
    }
    // A spawner at height 20 puts the boss at x 0, y 23, whatever the spawner's own x.
    const engine::Vec3 at{0, gameObject().position().y + ShowOffsetY, 0};
    engine::GameObject& boss = scene().instantiate(*prefab, at, 0, playfield::skyArea());
    auto* controller = boss.getComponent<BossController>();
    if (controller == nullptr) {
        return false;
    }
    // The boss may outlive its spawner only when the scene goes; then nobody is told.
    controller->SetDestroyedAction(
        [spawner = engine::Ref<BossManager>(this)](engine::Vec3 position) {
            // The callback holds a Ref instead of a bare this, so it can tell when the spawner has
            // gone and then do nothing.
            if (BossManager* manager = spawner.get()) {
                manager->DestroyedAction(position);
            }
        });
    engine().events().emit(
        "boss", {{"action", "spawn"}, {"type", BossTypeNames()[index]}, {"x", at.x}, {"y", at.y}});
    return true;
}

// Called through the boss's callback. Each medal gets its own random offset, and its drop event is
// emitted even when no medal template is set.
void BossManager::DestroyedAction(engine::Vec3 destroyedPosition) {
    for (int i = 0; i < BonusCount; ++i) {
        const engine::Vec3 at =
            destroyedPosition + playfield::scatterOffset(engine().random(), BonusRadius);
        if (_bonusPrefab != nullptr) {
            scene().instantiate(*_bonusPrefab, at, 0);
        }
        engine().events().emit("bonus", {{"action", "drop"}, {"x", at.x}, {"y", at.y}});
    }
    if (GameManager* session = GameManager::Instance()) {
        session->MoveScroll();
    }
    // Ends the camera check as well, so a boss beaten before the stop height leaves no later halt
    // behind.
    scene().destroy(gameObject());
}

} // namespace game
