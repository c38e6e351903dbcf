#include "app/BrowserStore.h"

#include <emscripten.h>

namespace app {

void copyStoreFolderToDatabase() {
    // The count of copies under way tells the page (and the browser check) when the database
    // is up to date.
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

void BrowserStore::save() {
    JsonFileStore::save();
    copyStoreFolderToDatabase();
}

} // namespace app
