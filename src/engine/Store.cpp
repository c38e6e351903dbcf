/*
 * Reads whole numbers and floats out of stored JSON, giving back the caller's fallback when a
 * value cannot be used. Both getters take the value from find, check its kind and then its range,
 * and hand reportUnusable a reason built with shown and rangeText. An absent key gives the
 * fallback without a report.
 */
#include "engine/Store.h"

#include "engine/NumberText.h"

#include <cmath>
#include <cstdint>

namespace engine {

namespace {

std::string rangeText(double min, double max) {
    return "outside " + numberText(min) + " to " + numberText(max);
}

} // namespace

std::string Store::shown(const nlohmann::json& value) {
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The limit counts bytes: 37 kept plus the three dots make 40.
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

int Store::getInt(std::string_view key, int fallback, int min, int max) const {
    const nlohmann::json* value = find(key);
    if (value == nullptr) {
        return fallback;
    }
    // Compared as the widest type that holds it exactly, so nothing wraps on the way.
    bool whole = false;
    bool inRange = false;
    if (value->is_number_integer()) {
        whole = true;
        // Read as signed, 18446744073709551615 would wrap to -1 and could pass the range check, so
        // anything above INT64_MAX is marked before the read.
        const bool huge =
            value->is_number_unsigned() && value->get<std::uint64_t>() > std::uint64_t(INT64_MAX);
        const std::int64_t v = huge ? 0 : value->get<std::int64_t>();
        inRange = !huge && v >= min && v <= max;
    } else if (value->is_number_float()) {
        const double v = value->get<double>();
        // 3.0 counts as whole and is taken as 3; 3.5 is refused.
        whole = std::isfinite(v) && std::trunc(v) == v;
        inRange = whole && v >= min && v <= max;
    }
    if (!whole) {
        reportUnusable(key, "holds " + shown(*value) + ", not a whole number");
        return fallback;
    }
    if (!inRange) {
        reportUnusable(key, "holds " + shown(*value) + ", " + rangeText(min, max));
        return fallback;
    }
    return value->is_number_float() ? static_cast<int>(value->get<double>())
                                    : static_cast<int>(value->get<std::int64_t>());
}

float Store::getFloat(std::string_view key, float fallback, float min, float max) const {
    const nlohmann::json* value = find(key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_number()) {
        reportUnusable(key, "holds " + shown(*value) + ", not a number");
        return fallback;
    }
    const double v = value->get<double>();
    // NaN compares false with both limits, so the range test alone would let it through.
    if (!std::isfinite(v) || v < min || v > max) {
        reportUnusable(key, "holds " + shown(*value) + ", " + rangeText(min, max));
        return fallback;
    }
    return static_cast<float>(v);
}

} // namespace engine
