#pragma once

#include <cfloat>
#include <climits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// The persistent key-value store: int and float values that survive the application.
// Writes stay in memory until save(). Reads take only what the caller can use: a whole number
// or a finite number within the given range; anything else stored under the key gives the
// fallback and is reported once (the stored value itself is kept as it was).
class Store {
  public:
    virtual ~Store() = default;
    int getInt(std::string_view key, int fallback, int min = INT_MIN, int max = INT_MAX) const;
    float getFloat(std::string_view key, float fallback, float min = -FLT_MAX,
                   float max = FLT_MAX) const;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void save() = 0;

  protected:
    // The stored value, or nullptr when the key is absent.
    virtual const nlohmann::json* find(std::string_view key) const = 0;
    // A value is present under key but cannot be used, for the reason given.
    virtual void reportUnusable(std::string_view key, const std::string& reason) const = 0;
    // A stored value or key as a one-line message shows it: JSON, control bytes escaped, cut
    // short when long.
    static std::string shown(const nlohmann::json& value);
};

} // namespace engine
