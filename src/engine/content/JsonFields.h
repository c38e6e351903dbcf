#pragma once

#include "engine/FieldCodec.h"

#include <array>
#include <climits>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Checked reads of the members of a content JSON object; each fault goes to ctx with the key.

bool expectObject(const nlohmann::json& value, LoadContext& ctx, std::string_view what);
// Faults on every key not in known, listing the known ones.
bool checkKeys(const nlohmann::json& object, std::initializer_list<std::string_view> known,
               LoadContext& ctx);
std::string joinNames(std::initializer_list<std::string_view> names);

// A whole number in [lo, hi]; a missing key gives fallback, or a fault when there is none.
std::optional<int> readInt(const nlohmann::json& object, std::string_view key, LoadContext& ctx,
                           int lo, int hi, std::optional<int> fallback = std::nullopt);
std::optional<int> asInt(const nlohmann::json& value, int lo, int hi);
// A finite number.
std::optional<float> readNumber(const nlohmann::json& object, std::string_view key,
                                LoadContext& ctx, std::optional<float> fallback = std::nullopt);
std::optional<bool> readBool(const nlohmann::json& object, std::string_view key, LoadContext& ctx,
                             std::optional<bool> fallback = std::nullopt);
std::optional<std::string> readString(const nlohmann::json& object, std::string_view key,
                                      LoadContext& ctx,
                                      std::optional<std::string> fallback = std::nullopt);
// [x, y, w, h] with a positive size, all whole pixels.
std::optional<std::array<int, 4>> readRect(const nlohmann::json& object, std::string_view key,
                                           LoadContext& ctx);

} // namespace engine
