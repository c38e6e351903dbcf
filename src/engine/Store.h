#pragma once

#include <cfloat>
#include <climits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// The persistent key-value store: int and float values, and tables of them, that survive the
// application.
// Writes stay in memory until save(). Reads take only what the caller can use: a whole number
// or a finite number within the given range; anything else stored under the key gives the
// fallback and is reported once (the stored value itself is kept as it was).
class Store {
  public:
    virtual ~Store() = default;
    int getInt(std::string_view key, int fallback, int min = INT_MIN, int max = INT_MAX) const;
    float getFloat(std::string_view key, float fallback, float min = -FLT_MAX,
                   float max = FLT_MAX) const;
    // A table (a JSON array) as the store holds it, or anything else found under its key,
    // for a reader that checks each part itself; nullptr when the key is absent.
    const nlohmann::json* getTable(std::string_view key) const { return find(key); }
    // Such a reader's line about what it could not use, saying what it did instead: once
    // per key, like the store's own.
    void reportUnusableTable(std::string_view key, const std::string& reason,
                             const std::string& outcome) const {
        reportUnusable(key, reason, outcome);
    }
    // A reader's line about a value it checked itself and cannot use: once per key.
    void reportUnusableValue(std::string_view key, const std::string& reason,
                             const std::string& outcome = KeyIgnored) const {
        reportUnusable(key, reason, outcome);
    }
    virtual bool hasKey(std::string_view key) const = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setTable(std::string_view key, nlohmann::json table) = 0;
    virtual void save() = 0;

  protected:
    static constexpr const char* KeyIgnored = "ignored, the other keys are used";

    // The stored value, or nullptr when the key is absent.
    virtual const nlohmann::json* find(std::string_view key) const = 0;
    // A value is present under key but cannot be used, for the reason given; outcome says
    // what is done instead.
    virtual void reportUnusable(std::string_view key, const std::string& reason,
                                const std::string& outcome = KeyIgnored) const = 0;
    // A stored value or key as a one-line message shows it: JSON, control bytes escaped, cut
    // short when long.
    static std::string shown(const nlohmann::json& value);
};

} // namespace engine
