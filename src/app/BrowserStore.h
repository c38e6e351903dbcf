#pragma once

#include "engine/JsonFileStore.h"

#include <filesystem>
#include <memory>

namespace app {

// The store in the page's IndexedDB: store.json in a folder the page mounts and loads before
// the game starts (web/shell.html); every save writes the file, then copies it to the database.
class BrowserStore : public engine::Store {
  public:
    static constexpr const char* Folder = "/store";

    explicit BrowserStore(std::filesystem::path folder) : file_(std::move(folder)) {}

    int getInt(std::string_view key, int fallback) const override {
        return file_.getInt(key, fallback);
    }
    float getFloat(std::string_view key, float fallback) const override {
        return file_.getFloat(key, fallback);
    }
    bool hasKey(std::string_view key) const override { return file_.hasKey(key); }
    void setInt(std::string_view key, int value) override { file_.setInt(key, value); }
    void setFloat(std::string_view key, float value) override { file_.setFloat(key, value); }
    void save() override;

  private:
    engine::JsonFileStore file_;
};

} // namespace app
