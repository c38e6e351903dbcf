#include "screens/ScreenOptions.h"

#include "ScreenFixture.h"
#include "engine/headless/MemoryStore.h"
#include "game/PlayerOptions.h"
#include "screens/ApplicationResolution.h"

namespace game::testing {
namespace {

using ScreenOptionsTest = ScreenTest;

// The desktop window scales by whole numbers unless the player chose to fill it; a value that
// cannot be used gives the default; a page in a browser keeps filling whatever is stored.
TEST_F(ScreenOptionsTest, TheStoredChoicesSetTheDesktopDisplay) {
    struct Case {
        const char* what;
        bool desktop;
        nlohmann::json pixelScale, fullScreen, vSync;
        engine::PixelScale scale;
        bool full;
        int vSyncCount;
    } const cases[] = {
        {"nothing stored", true, nullptr, nullptr, nullptr, engine::PixelScale::Whole, false, 0},
        {"fill, full screen, vsync", true, 1, 1, 1, engine::PixelScale::Fill, true, 1},
        {"out of range and mistyped", true, 7, "yes", 1.5, engine::PixelScale::Whole, false, 0},
        {"not a desktop window", false, 0, 1, 1, engine::PixelScale::Fill, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        engine::MemoryStore& store = headless->memoryStore();
        for (const auto& [option, value] : {std::pair{PlayerOption::PixelScale, c.pixelScale},
                                            {PlayerOption::FullScreen, c.fullScreen},
                                            {PlayerOption::VSync, c.vSync}}) {
            if (!value.is_null()) {
                store.setRaw(InfoOf(option).key, value);
            }
        }
        engine::Display& display = engine().display();
        ApplicationResolution::apply(engine());
        display.setDesktop(c.desktop);
        ApplyScreenOptions(engine());
        EXPECT_EQ(display.pixelScale(), c.scale);
        // The display start-up settings ask for full screen; only a desktop window is told.
        EXPECT_EQ(display.fullScreen(), c.full);
        EXPECT_EQ(display.vSyncCount(), c.vSyncCount);
    }
}

// F11 switches the window: the store follows, so the next start opens the same way.
TEST_F(ScreenOptionsTest, FullScreenSwitchedByTheWindowIsKept) {
    engine::Display& display = engine().display();
    display.setDesktop(true);
    ApplyScreenOptions(engine());
    display.setFullScreen(true);
    KeepFullScreenChoice(engine());
    EXPECT_EQ(ReadOption(headless->memoryStore(), PlayerOption::FullScreen), 1);
    EXPECT_EQ(headless->memoryStore().saved().value("FullScreen", -1), 1);
    const int saves = headless->memoryStore().saveCount();
    KeepFullScreenChoice(engine());
    EXPECT_EQ(headless->memoryStore().saveCount(), saves) << "saved again without a change";
}

} // namespace
} // namespace game::testing
