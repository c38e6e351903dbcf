/*
 * Keeps one set of launch options in a function-local static, so reading before anything is set
 * gives the defaults.
 */
#include "game/LaunchOptions.h"

namespace game {

namespace {
LaunchOptions& storage() {
    static LaunchOptions options;
    return options;
}
} // namespace

const LaunchOptions& LaunchOptions::current() {
    return storage();
}

void LaunchOptions::set(LaunchOptions options) {
    storage() = std::move(options);
}

} // namespace game
