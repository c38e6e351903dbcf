/*
 * Feeds hand-made SDL mouse and finger events to a fresh tracker and checks what each frame reads
 * as the pressed state. Before a frame its events go through handle, then down is read, then
 * frameTaken closes the frame. A press and lift that both arrive before one frame must still show
 * as one pressed frame, followed by a released one.
 */
#include "engine/sdl/PointerTracker.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.which = 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event finger(Uint32 type, SDL_FingerID id) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    return event;
}

// What the frames see when each inner list of events arrives before one frame.
std::vector<bool> framesSeeDown(const std::vector<std::vector<SDL_Event>>& frames) {
    engine::PointerTracker pointer;
    std::vector<bool> down;
    for (const auto& events : frames) {
        for (const SDL_Event& event : events) {
            pointer.handle(event, nullptr);
        }
        // Read before frameTaken: a tap that has already been lifted must still be down here, and
        // up for the next frame.
        down.push_back(pointer.down());
        pointer.frameTaken();
    }
    return down;
}

TEST(PointerTrackerTest, ATapBetweenTwoFramesIsAPressThenARelease) {
    const SDL_Event press = mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20);
    const SDL_Event lift = mouseButton(SDL_MOUSEBUTTONUP, 12, 22);
    EXPECT_EQ(framesSeeDown({{press, lift}, {}, {}}), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(framesSeeDown({{press}, {}, {lift}, {}}),
              (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(framesSeeDown({{finger(SDL_FINGERDOWN, 3), finger(SDL_FINGERUP, 3)}, {}}),
              (std::vector<bool>{true, false}));
    // A second finger's lift is not the first one's.
    EXPECT_EQ(framesSeeDown({{finger(SDL_FINGERDOWN, 3), finger(SDL_FINGERUP, 4)}, {}}),
              (std::vector<bool>{true, true}));
}

} // namespace
