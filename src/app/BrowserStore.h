#pragma once

#include "engine/JsonFileStore.h"

#include <filesystem>

namespace app {

// The store in the page's IndexedDB: store.json in a folder the page mounts and loads before
// the game starts (web/shell.html); every save writes the file, then copies it to the database.
class BrowserStore : public engine::JsonFileStore {
  public:
    static constexpr const char* Folder = "/store";

    explicit BrowserStore(std::filesystem::path folder) : JsonFileStore(std::move(folder)) {}

    void save() override;
};

} // namespace app
