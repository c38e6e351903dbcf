#include "app/BrowserPage.h"

#include <emscripten.h>

namespace app::browser_page {

namespace {

EM_JS(void, pageGameStarting, (), { SkyrotorPage.gameStarting(); });
EM_JS(void, pageKeepAwake, (int wanted), { SkyrotorPage.keepAwake(!!wanted); });
// Named by the moment it was saved, so that a player's replays do not overwrite each other.
EM_JS(int, pageDownloadReplay, (const std::uint8_t* bytes, int length), {
    try {
        var now = new Date();
        var two = function(n) {
            return (n < 10 ? '0' : '') + n;
        };
        var name = 'skyrotor-' + now.getFullYear() + two(now.getMonth() + 1) + two(now.getDate()) +
                   '-' + two(now.getHours()) + two(now.getMinutes()) + two(now.getSeconds()) +
                   '.replay';
        SkyrotorPage.download(name, HEAPU8.slice(bytes, bytes + length));
        return 1;
    } catch (error) {
        console.error('skyrotor: the replay could not be handed over: ' + error);
        return 0;
    }
});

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
