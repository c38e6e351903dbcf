/*
 * Carries out everything that follows when a target is destroyed: sound, score, debris, item,
 * points, event, notifications and finally its removal. The caller describes the target in a
 * TargetDestruction, whose optional parts are skipped when unset. Nothing here guards against a
 * second call for the same target, so callers make it once per kill.
 */
#include "playfield/TargetDestruction.h"

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "playfield/PlayfieldEffects.h"
#include "playfield/Session.h"
#include "playfield/WaveRecord.h"
#include "sound/AudioManager.h"

#include <string>

namespace game {

void destroyTarget(engine::Behaviour& target, const TargetDestruction& destruction) {
    engine::Scene& scene = target.scene();
    if (destruction.sound) {
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->PlaySoundEffect(*destruction.sound, 1);
        }
    }
    // A boss's score is not added here, though it is still shown as points and written to the
    // event.
    if (!destruction.isBoss) {
        playfield::addScore(destruction.score);
    }
    // One position, taken before anything else is created or notified, serves all the steps below.
    const engine::Vec3 position = target.gameObject().position();
    for (const engine::Template* prefab : {destruction.explosionPrefab, destruction.debrisPrefab}) {
        if (prefab != nullptr) {
            scene.instantiate(*prefab, position, 0, destruction.parent);
        }
    }
    // Unlike the explosion and debris, the item is not given the destruction's parent.
    if (destruction.itemPrefab != nullptr) {
        scene.instantiate(*destruction.itemPrefab, position, 0);
    }
    if (PlayfieldEffects* effects = PlayfieldEffects::Instance()) {
        effects->ShowPoints(destruction.score, position);
    }
    engine::EventLog& events = target.engine().events();
    // Bosses are logged under their own event name with an action; other targets carry a kind
    // instead.
    if (destruction.isBoss) {
        events.emit("boss", {{"action", "destroyed"},
                             {"type", destruction.type},
                             {"x", position.x},
                             {"y", position.y},
                             {"score", destruction.score}});
    } else {
        events.emit("destroyed", {{"kind", destruction.kind},
                                  {"type", destruction.type},
                                  {"x", position.x},
                                  {"y", position.y},
                                  {"score", destruction.score}});
    }
    // Both the pointer and the function it points to may be empty, and calling an empty
    // std::function throws. The event is already logged, so events the callback emits follow it.
    if (destruction.destroyedAction != nullptr && *destruction.destroyedAction) {
        (*destruction.destroyedAction)(position);
    }
    if (destruction.wave != nullptr) {
        destruction.wave->UnitDestroyed(position);
    }
    // Removal comes last, once the callback and the wave have been told.
    scene.destroy(target.gameObject());
}

} // namespace game
