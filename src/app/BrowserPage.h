#pragma once

#include <cstdint>
#include <span>

namespace app {

// What the page (web/page.js) does for the game in the browser.
namespace browser_page {

// A player's game begins: full screen and portrait where the browser allows.
void gameStarting();
// Keeps the screen from sleeping while wanted and the page shows.
void keepAwake(bool wanted);
// Hands a replay file to the player as a download; false when the page could not.
bool downloadReplay(std::span<const std::uint8_t> bytes);

} // namespace browser_page

} // namespace app
