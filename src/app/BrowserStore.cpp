#include "app/BrowserStore.h"

#include <emscripten.h>

namespace app {

void BrowserStore::save() {
    JsonFileStore::save();
    // A failed copy leaves the database as it was; the next save tries again.
    EM_ASM({
        FS.syncfs(
            false, function(err) {
                if (err) {
                    console.error("skyrotor: the store could not be kept: " + err);
                }
            });
    });
}

} // namespace app
