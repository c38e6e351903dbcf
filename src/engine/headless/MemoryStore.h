#pragma once

#include "engine/Store.h"

#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// A store kept in memory; save() copies the values to what a file would hold.
class MemoryStore : public Store {
  public:
    bool hasKey(std::string_view key) const override { return values_.contains(key); }
    void setInt(std::string_view key, int value) override { values_[std::string(key)] = value; }
    void setFloat(std::string_view key, float value) override { values_[std::string(key)] = value; }
    void setTable(std::string_view key, nlohmann::json table) override {
        values_[std::string(key)] = std::move(table);
    }
    // Any JSON value, as a file might hold it.
    void setRaw(std::string_view key, nlohmann::json value) {
        values_[std::string(key)] = std::move(value);
    }
    void save() override {
        saved_ = values_;
        ++saveCount_;
    }

    const nlohmann::json& values() const { return values_; }
    // What the last save() wrote.
    const nlohmann::json& saved() const { return saved_; }
    int saveCount() const { return saveCount_; }

  protected:
    const nlohmann::json* find(std::string_view key) const override;
    // Nothing from outside reaches a store in memory, so there is no one to tell.
    void reportUnusable(std::string_view, const std::string&, const std::string&) const override {}

  private:
    nlohmann::json values_ = nlohmann::json::object();
    nlohmann::json saved_ = nlohmann::json::object();
    int saveCount_ = 0;
};

} // namespace engine
