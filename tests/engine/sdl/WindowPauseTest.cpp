/*
 * Runs lists of window changes through a fresh pause state and compares the answer after each
 * change. Focus and visibility are separate reasons to pause: gaining focus does not undo Hidden,
 * and Shown does not undo a lost focus. Shown and Restored each end either Hidden or Minimized.
 */
#include "engine/sdl/WindowPause.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Change = engine::WindowPause::Change;

// The two lists run in parallel and are read with one index, so they need the same length.
struct PauseCase {
    const char* name;
    std::vector<Change> changes;
    // Paused after each change.
    std::vector<bool> paused;
};

TEST(WindowPauseTest, RunsOnlyOnceEveryReasonToPauseIsGone) {
    const PauseCase cases[] = {
        {"focus lost and back", {Change::FocusLost, Change::FocusGained}, {true, false}},
        {"minimized and restored",
         {Change::FocusLost, Change::Minimized, Change::Restored, Change::FocusGained},
         {true, true, true, false}},
        {"hidden but focused", {Change::Hidden, Change::FocusGained}, {true, true}},
        {"focused before shown",
         {Change::Hidden, Change::FocusLost, Change::FocusGained, Change::Shown},
         {true, true, true, false}},
        {"shown but not focused",
         {Change::FocusLost, Change::Hidden, Change::Shown},
         {true, true, true}},
        {"minimized, then shown", {Change::Minimized, Change::Shown}, {true, false}},
        {"hidden, then restored", {Change::Hidden, Change::Restored}, {true, false}},
        {"gains without losses",
         {Change::FocusGained, Change::Shown, Change::Restored},
         {false, false, false}},
    };
    for (const PauseCase& c : cases) {
        engine::WindowPause pause;
        EXPECT_FALSE(pause.paused()) << c.name;
        for (std::size_t i = 0; i < c.changes.size(); ++i) {
            // The state that apply returns must be the one paused() reports afterwards.
            EXPECT_EQ(pause.apply(c.changes[i]), c.paused[i]) << c.name << ", change " << i;
            EXPECT_EQ(pause.paused(), c.paused[i]) << c.name << ", change " << i;
        }
    }
}

} // namespace
