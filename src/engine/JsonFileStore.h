#pragma once

#include "engine/Store.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// The store as one JSON object, store.json, in a folder. Reading a damaged file never loses
// it: it is moved aside as store.json.bad, one line goes to stderr, and the defaults apply.
// save() replaces the file atomically, so a save cut short leaves the previous file whole.
class JsonFileStore : public Store {
  public:
    static constexpr const char* FileName = "store.json";

    explicit JsonFileStore(std::filesystem::path folder);

    int getInt(std::string_view key, int fallback) const override;
    float getFloat(std::string_view key, float fallback) const override;
    bool hasKey(std::string_view key) const override { return values_.contains(key); }
    void setInt(std::string_view key, int value) override { values_[std::string(key)] = value; }
    void setFloat(std::string_view key, float value) override { values_[std::string(key)] = value; }
    // Writes every value; a failure is reported on stderr and the previous file stays.
    void save() override;

    const std::filesystem::path& path() const { return path_; }

  private:
    void load();
    void setAside(const std::string& reason);

    std::filesystem::path folder_;
    std::filesystem::path path_;
    nlohmann::json values_ = nlohmann::json::object();
};

} // namespace engine
