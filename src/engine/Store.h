#pragma once

#include <string>
#include <string_view>

namespace engine {

// The persistent key-value store: int and float values that survive the application.
// Writes stay in memory until save().
class Store {
  public:
    virtual ~Store() = default;
    virtual int getInt(std::string_view key, int fallback) const = 0;
    virtual float getFloat(std::string_view key, float fallback) const = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void save() = 0;
};

} // namespace engine
