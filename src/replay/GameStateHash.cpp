/*
 * Feeds the raw bytes of the game's state into one running sum: random numbers first, then the
 * score, then the scene's objects from the root down. Recorder and player both call it, so a
 * change to the order or width of what is added makes the checks of earlier recordings fail.
 */
#include "replay/GameStateHash.h"

#include "engine/Engine.h"
#include "replay/Fnv1a.h"
#include "session/GameManager.h"

#include <cstring>

namespace replay {

namespace {

template <class T> void addValue(Fnv1a& sum, const T& value) {
    std::uint8_t bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    sum.add(bytes);
}

void addObject(Fnv1a& sum, const engine::GameObject& object) {
    const std::string& name = object.name();
    sum.add({reinterpret_cast<const std::uint8_t*>(name.data()), name.size()});
    const engine::Vec3 p = object.localPosition();
    addValue(sum, object.activeSelf());
    addValue(sum, p.x);
    addValue(sum, p.y);
    addValue(sum, p.z);
    addValue(sum, object.localRotation());
    // The count keeps tree shapes apart: without it, a child and a following sibling would add the
    // same bytes.
    addValue(sum, object.childCount());
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        addObject(sum, object.child(i));
    }
}

} // namespace

std::uint64_t gameStateHash(engine::Engine& engine) {
    Fnv1a sum;
    addValue(sum, engine.random().state());
    const game::GameManager* game = game::GameManager::Instance();
    addValue(sum, game != nullptr ? game->Score() : -1);
    if (engine.scene() != nullptr) {
        addObject(sum, engine.scene()->root());
    }
    return sum.value();
}

} // namespace replay
