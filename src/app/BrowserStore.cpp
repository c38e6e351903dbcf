#include "app/BrowserStore.h"

#include <emscripten.h>

namespace app {

void BrowserStore::save() {
    file_.save();
    // A failed copy leaves the database as it was; the next save tries again. The count of
    // copies under way tells the page (and the browser check) when the database is up to date.
    EM_ASM({
        Module.skyrotorStoreCopies = (Module.skyrotorStoreCopies || 0) + 1;
        FS.syncfs(
            false, function(err) {
                Module.skyrotorStoreCopies -= 1;
                if (err) {
                    console.error("skyrotor: the store could not be kept: " + err);
                }
            });
    });
}

} // namespace app
