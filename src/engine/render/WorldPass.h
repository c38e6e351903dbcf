#pragma once

#include "engine/render/DrawList.h"

namespace engine {

class Camera;

// Appends the world as the camera sees it: sprites and the visible tiles of tile layers on
// active objects, sorted by order with tree order among equals.
void drawWorld(Scene& scene, const Camera& camera, DrawList& out);

} // namespace engine
