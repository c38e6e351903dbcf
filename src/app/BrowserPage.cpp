/*
 * Passes the game's requests to the page's SkyrotorPage object through small JavaScript functions;
 * flags cross as 0 or 1, and slice copies the replay's bytes out of the program's memory before
 * the page gets them.
 */
#include "app/BrowserPage.h"

#include <emscripten.h>

namespace app::browser_page {

namespace {

EM_JS(void, pageGameStarting, (), { SkyrotorPage.gameStarting(); });
EM_JS(void, pageKeepAwake, (int wanted), { SkyrotorPage.keepAwake(!!wanted); });
EM_JS(int, pageDownloadReplay, (const std::uint8_t* bytes, int length),
      { return SkyrotorPage.downloadReplay(HEAPU8.slice(bytes, bytes + length)) ? 1 : 0; });

} // namespace

void gameStarting() {
    pageGameStarting();
}

void keepAwake(bool wanted) {
    pageKeepAwake(wanted ? 1 : 0);
}

bool downloadReplay(std::span<const std::uint8_t> bytes) {
    return pageDownloadReplay(bytes.data(), static_cast<int>(bytes.size())) != 0;
}

} // namespace app::browser_page
