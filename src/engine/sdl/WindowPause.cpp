/*
 * Folds window changes into two independent flags. After FocusLost, Minimized and Restored,
 * apply() still returns true; FocusGained then makes it false.
 */
#include "engine/sdl/WindowPause.h"

namespace engine {

bool WindowPause::apply(Change change) {
    switch (change) {
    case Change::FocusLost:
        unfocused_ = true;
        break;
    case Change::FocusGained:
        unfocused_ = false;
        break;
    case Change::Hidden:
    case Change::Minimized:
        outOfSight_ = true;
        break;
    case Change::Shown:
    case Change::Restored:
        outOfSight_ = false;
        break;
    }
    return paused();
}

} // namespace engine
