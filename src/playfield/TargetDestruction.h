#pragma once

#include "playfield/DestroyedCallback.h"
#include "sound/SoundEffect.h"

#include <optional>
#include <string_view>

namespace engine {
class Behaviour;
class GameObject;
struct Template;
} // namespace engine

namespace game {

class WaveRecord;

// What a target leaves behind when the player destroys it. Absent templates, sound or callback
// are skipped.
struct TargetDestruction {
    std::optional<SoundEffect> sound;
    int score = 0;
    // Placed at the target's world position, under `parent` (the scene's root when null).
    const engine::Template* explosionPrefab = nullptr;
    const engine::Template* debrisPrefab = nullptr;
    engine::GameObject* parent = nullptr;
    // Dropped at the target's world position, at the scene's root.
    const engine::Template* itemPrefab = nullptr;
    // The "destroyed" event's kind ("enemy", "vehicle", ...) and type (the template's name).
    std::string_view kind;
    std::string_view type;
    const DestroyedCallback* destroyedAction = nullptr;
    // The wave the target came from, told after the callback.
    WaveRecord* wave = nullptr;
    // A boss adds its score at the killing hit and ends seconds later: the score is only
    // reported, and the event is "boss" {action: "destroyed"} in place of "destroyed".
    bool isBoss = false;
};

// The steps every shot-down target takes, in this order: its sound at full volume, its score,
// the explosion, the debris, the item, its points rising from it, the "destroyed" event, the
// spawner's callback with the target's world position, and the target's removal at the end of
// the frame.
void destroyTarget(engine::Behaviour& target, const TargetDestruction& destruction);

} // namespace game
