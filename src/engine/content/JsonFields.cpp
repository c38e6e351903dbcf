/*
 * Reads typed values out of JSON objects and reports through ctx what is wrong with them. The
 * readers that take a fallback share one pattern: member looks up the key, a missing key gives the
 * fallback or a fault, and a value of the wrong kind gives a fault and no value, even when there
 * is a fallback. A caller that wants to go on after a bad value must therefore supply its own, as
 * with value_or.
 */
#include "engine/content/JsonFields.h"

#include <cmath>

namespace engine {

namespace {

// The result points into object, so it is good only while object lives unchanged.
const nlohmann::json* member(const nlohmann::json& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::string inQuotes(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

} // namespace

bool expectObject(const nlohmann::json& value, LoadContext& ctx, std::string_view what) {
    if (value.is_object()) {
        return true;
    }
    ctx.error("expected " + std::string(what) + " (a JSON object), found " + describe(value));
    return false;
}

std::string joinNames(std::initializer_list<std::string_view> names) {
    std::string out;
    for (auto n : names) {
        out += (out.empty() ? "" : ", ") + std::string(n);
    }
    return out;
}

bool checkKeys(const nlohmann::json& object, std::initializer_list<std::string_view> known,
               LoadContext& ctx) {
    // Goes on after an unknown key, so one call names them all.
    bool ok = true;
    for (const auto& item : object.items()) {
        bool found = false;
        for (auto k : known) {
            found = found || k == item.key();
        }
        if (!found) {
            ctx.error("unknown key " + inQuotes(item.key()) + " (known: " + joinNames(known) + ")");
            ok = false;
        }
    }
    return ok;
}

std::optional<int> asInt(const nlohmann::json& value, int lo, int hi) {
    // nlohmann holds a parsed number without a minus sign as unsigned, and is_number_integer is
    // true for that kind too, so this test comes first. A number such as 3.0 is a float there and
    // matches neither branch.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        // Compared at 64 bits before the cast to int; 4294967297 cast first would turn into 1 and
        // pass.
        if (n <= static_cast<std::uint64_t>(hi) && static_cast<std::int64_t>(n) >= lo) {
            return static_cast<int>(n);
        }
    } else if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n >= lo && n <= hi) {
            return static_cast<int>(n);
        }
    }
    return std::nullopt;
}

std::optional<int> readInt(const nlohmann::json& object, std::string_view key, LoadContext& ctx,
                           int lo, int hi, std::optional<int> fallback) {
    const nlohmann::json* v = member(object, key);
    if (v == nullptr) {
        if (!fallback) {
            ctx.error("missing " + inQuotes(key));
        }
        // Empty when there was no fallback, so the fault and the empty result go together.
        return fallback;
    }
    auto n = asInt(*v, lo, hi);
    if (!n) {
        ctx.error(inQuotes(key) + ": expected a whole number from " + std::to_string(lo) + " to " +
                  std::to_string(hi) + ", found " + describe(*v));
    }
    return n;
}

std::optional<float> readNumber(const nlohmann::json& object, std::string_view key,
                                LoadContext& ctx, std::optional<float> fallback) {
    const nlohmann::json* v = member(object, key);
    if (v == nullptr) {
        if (!fallback) {
            ctx.error("missing " + inQuotes(key));
        }
        return fallback;
    }
    const auto f = asFloat(*v);
    // The limit turns away infinity and magnitudes above 1e30, with the same message as a value
    // that is no number.
    if (!f || std::abs(*f) > 1e30f) {
        ctx.error(inQuotes(key) + ": expected a number, found " + describe(*v));
        return std::nullopt;
    }
    return f;
}

std::optional<bool> readBool(const nlohmann::json& object, std::string_view key, LoadContext& ctx,
                             std::optional<bool> fallback) {
    const nlohmann::json* v = member(object, key);
    if (v == nullptr) {
        if (!fallback) {
            ctx.error("missing " + inQuotes(key));
        }
        return fallback;
    }
    if (!v->is_boolean()) {
        ctx.error(inQuotes(key) + ": expected true or false, found " + describe(*v));
        return std::nullopt;
    }
    return v->get<bool>();
}

std::optional<std::string> readString(const nlohmann::json& object, std::string_view key,
                                      LoadContext& ctx, std::optional<std::string> fallback) {
    const nlohmann::json* v = member(object, key);
    if (v == nullptr) {
        if (!fallback) {
            ctx.error("missing " + inQuotes(key));
        }
        return fallback;
    }
    if (!v->is_string()) {
        ctx.error(inQuotes(key) + ": expected a string, found " + describe(*v));
        return std::nullopt;
    }
    return v->get<std::string>();
}

std::optional<std::array<int, 4>> readRect(const nlohmann::json& object, std::string_view key,
                                           LoadContext& ctx) {
    const nlohmann::json* v = member(object, key);
    if (v == nullptr) {
        ctx.error("missing " + inQuotes(key));
        return std::nullopt;
    }
    std::array<int, 4> rect{};
    // Tested before the loop, which therefore never indexes a list of the wrong length.
    bool ok = v->is_array() && v->size() == 4;
    for (std::size_t i = 0; ok && i < 4; ++i) {
        // x and y may be 0, width and height start at 1, and all four stop at 1048576. [0, 0, 16,
        // 0] fails at its last number.
        auto n = asInt((*v)[i], i < 2 ? 0 : 1, 1 << 20);
        ok = n.has_value();
        rect[i] = n.value_or(0);
    }
    if (!ok) {
        ctx.error(inQuotes(key) + ": expected [x, y, width, height] in whole pixels, found " +
                  describe(*v));
        return std::nullopt;
    }
    return rect;
}

} // namespace engine
