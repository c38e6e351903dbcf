#pragma once

#include "engine/JsonFileStore.h"

#include <filesystem>

namespace app {

// Copies the store's folder (the store and the last game's replay) into IndexedDB, in the
// background. A failed copy leaves the database as it was; the next one tries again.
void copyStoreFolderToDatabase();

// The store in the page's IndexedDB: store.json in a folder the page mounts and loads before
// the game starts (web/shell.html); every save writes the file, then copies it to the database.
class BrowserStore : public engine::JsonFileStore {
  public:
    static constexpr const char* Folder = "/store";

    explicit BrowserStore(std::filesystem::path folder) : JsonFileStore(std::move(folder)) {}

    void save() override;
};

} // namespace app
