#include "playfield/Spawner.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace game::playfield {

void removeSpawnersBelow(engine::GameObject& root, float y) {
    if (root.getComponent<Spawner>() != nullptr && root.position().y < y) {
        // Removal waits for the end of the frame; asleep at once, it releases nothing before.
        root.setActive(false);
        root.scene().destroy(root);
        return;
    }
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        removeSpawnersBelow(root.child(i), y);
    }
}

} // namespace game::playfield
