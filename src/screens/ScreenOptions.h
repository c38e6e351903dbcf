#pragma once

namespace engine {
class Engine;
}

namespace game {

// The desktop window's choices, kept in the store: full screen or a window, the pixel scale
// (whole multiples by default) and vertical sync. Applied after the display start-up settings,
// and again whenever the options panel changes one; nothing on a display that is no desktop
// window.
void ApplyScreenOptions(engine::Engine& engine);

// Keeps the store in step with the display's full-screen state, which F11 also switches;
// saves when it changed.
void KeepFullScreenChoice(engine::Engine& engine);

} // namespace game
