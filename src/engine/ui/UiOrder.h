#pragma once

#include <vector>

namespace engine {

class GameObject;
class Scene;

// The active objects of every canvas in the order they are drawn: canvases by sortOrder
// (creation order among equals), each one's subtree depth first. A canvas inside another is drawn
// in its own turn, not its parent's. Later entries are on top.
std::vector<GameObject*> uiObjectsInDrawOrder(Scene& scene);

} // namespace engine
