#pragma once

namespace engine {
class Registry;
}

namespace demo {

// The demo scene's behaviours; the demo goes once the game's own scenes run.
void registerDemo(engine::Registry& registry);

} // namespace demo
