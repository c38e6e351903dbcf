#pragma once

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// A number as a message shows it: 100 rather than 100.0, and 0.5 as it stands.
inline std::string numberText(double v) {
    if (std::trunc(v) == v && std::fabs(v) < 1e15) {
        return std::to_string(static_cast<long long>(v));
    }
    return nlohmann::json(v).dump();
}

} // namespace engine
