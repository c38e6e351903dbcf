/*
 * Carries the screen choices both ways between the store and the display. ApplyScreenOptions
 * pushes the stored values to the display, and KeepFullScreenChoice writes the display's
 * full-screen state back.
 */
#include "screens/ScreenOptions.h"

#include "engine/Engine.h"
#include "game/PlayerOptions.h"

namespace game {

void ApplyScreenOptions(engine::Engine& engine) {
    engine::Display& display = engine.display();
    if (!display.desktop()) {
        return;
    }
    const engine::Store& store = engine.store();
    display.setFullScreen(ReadOption(store, PlayerOption::FullScreen) == 1);
    display.setPixelScale(ReadOption(store, PlayerOption::PixelScale) == 1
                              ? engine::PixelScale::Fill
                              : engine::PixelScale::Whole);
    display.setVSyncCount(ReadOption(store, PlayerOption::VSync));
}

void KeepFullScreenChoice(engine::Engine& engine) {
    const engine::Display& display = engine.display();
    engine::Store& store = engine.store();
    const int shown = display.fullScreen() ? 1 : 0;
    // The store is written and saved only when the two differ, so this can be called often without
    // writing each time.
    if (display.desktop() && ReadOption(store, PlayerOption::FullScreen) != shown) {
        WriteOption(store, PlayerOption::FullScreen, shown);
        store.save();
    }
}

} // namespace game
