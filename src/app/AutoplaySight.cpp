/*
 * Turns the scene tree into three lists for the bot: threats, targets and pickups. Each look
 * empties them, steps the look counter and walks the active objects below the scene's root,
 * sorting them by tag, collider and component. Velocity is the difference from the position kept
 * at the look before, in a table indexed by handle slot, so look must run once a frame for it to
 * mean motion per frame.
 */
#include "app/AutoplaySight.h"

#include "engine/BehaviourKind.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "pickups/BonusController.h"
#include "weapons/BulletController.h"
#include "weapons/MissileController.h"

#include <algorithm>

namespace app {

namespace {

// One radius stands for either shape: a circle of 0.5 scaled 2 by 1 gives 1, a 4 by 2 box gives 2.
// With neither collider it is 0, which keeps an enemy out of the lists.
float colliderRadius(const engine::GameObject& object) {
    if (const auto* circle = object.getComponent<engine::CircleCollider>()) {
        return circle->radius * std::max(object.lossyScale().x, object.lossyScale().y);
    }
    if (const auto* box = object.getComponent<engine::BoxCollider>()) {
        return 0.5f * std::max(box->size.x, box->size.y);
    }
    return 0;
}

// Colliders whose layers ignore each other never touch (ground units under the helicopter).
bool canTouch(const engine::Collider* collider, const engine::Collider* player) {
    return player == nullptr || collider == nullptr ||
           ((collider->ignoreMask() & player->layerBit()) == 0 &&
            (player->ignoreMask() & collider->layerBit()) == 0);
}

bool isProjectile(const engine::GameObject& object) {
    return object.getComponent<game::BulletController>() != nullptr ||
           object.getComponent<game::MissileController>() != nullptr;
}

} // namespace

// Room for a busy screen from the start, so that the bot's look never grows a list in play.
AutoplaySight::AutoplaySight() {
    constexpr std::size_t Sightings = 128;
    for (auto* list : {&threats_, &targets_, &pickups_}) {
        list->reserve(Sightings);
    }
    seen_.resize(SeenSlots);
}

void AutoplaySight::look(engine::Scene& scene, float cameraY, const engine::Collider* player) {
    player_ = player;
    threats_.clear();
    targets_.clear();
    pickups_.clear();
    ++look_;
    // Medals are few and far between: while there is none, no object is asked for one.
    medalsAround_ = scene.liveCount(engine::BehaviourKind::numberFor<game::BonusController>()) != 0;
    // The interface's canvases hold nothing of the play area.
    engine::GameObject& root = scene.root();
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        engine::GameObject& top = root.child(i);
        if (top.getComponent<engine::Canvas>() == nullptr) {
            visit(top, cameraY);
        }
    }
}

void AutoplaySight::visit(engine::GameObject& object, float cameraY) {
    // Returning here skips the children too, so a switched-off parent hides its whole branch.
    if (!object.activeSelf() || object.destroyRequested()) {
        return;
    }
    if (object.compareTag("Enemy")) {
        const float radius = colliderRadius(object);
        if (radius > 0) {
            const Sighting seen = sight(object, cameraY, radius);
            if (canTouch(object.getComponent<engine::Collider>(), player_)) {
                threats_.push_back(seen);
            }
            // Enemies the helicopter cannot touch still get here: they do no harm but can be shot
            // at.
            if (!isProjectile(object)) {
                targets_.push_back(seen);
            }
        }
    } else if (object.compareTag("Item") ||
               (medalsAround_ && object.getComponent<game::BonusController>() != nullptr)) {
        pickups_.push_back(sight(object, cameraY, colliderRadius(object)));
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        visit(object.child(i), cameraY);
    }
}

Sighting AutoplaySight::sight(engine::GameObject& object, float cameraY, float radius) {
    const engine::Vec3 world = object.position();
    const engine::Vec2 at{world.x, world.y - cameraY};
    const auto id = object.handleId();
    // Slot 2048 in a table of 2048 grows it to 4096, so growth stays rare.
    if (id.slot >= seen_.size()) {
        seen_.resize(std::max<std::size_t>(id.slot + 1, 2 * seen_.size()));
    }
    Seen& seen = seen_[id.slot];
    // An entry from look 7 counts only in look 8. After a gap, or once the slot has passed to
    // another object, velocity starts again at zero.
    const bool seenBefore = seen.generation == id.generation && seen.look + 1 == look_;
    const engine::Vec2 velocity = seenBefore ? at - seen.at : engine::Vec2{};
    seen = {id.generation, look_, at};
    return {at, velocity, radius};
}

} // namespace app
