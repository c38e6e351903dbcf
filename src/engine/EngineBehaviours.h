#pragma once

namespace engine {

class Registry;

// Registers the engine's own components (sprites, colliders, animator, camera, tiles, sound
// channel, UI controls) under the names content uses for them.
void registerEngineBehaviours(Registry& registry);

} // namespace engine
