#include "engine/EventLog.h"

#include "engine/Clock.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

// Game values are floats; widened to double they would print as 1.600000023841858. The
// double nearest the float's shortest text prints as that text ("1.6") and reads back as the
// same float, so logs and replays diff cleanly.
void shortenFloats(nlohmann::json& value) {
    if (value.is_structured()) {
        for (auto& item : value) {
            shortenFloats(item);
        }
        return;
    }
    if (!value.is_number_float()) {
        return;
    }
    const double wide = value.get<double>();
    const auto narrow = static_cast<float>(wide);
    if (static_cast<double>(narrow) != wide || !std::isfinite(narrow)) {
        return;
    }
    // The fewest significant digits that read back as the same float; nine always do. (The
    // browser's library has no floating-point to_chars.)
    char text[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(narrow));
        if (std::strtof(text, nullptr) == narrow) {
            break;
        }
    }
    value = std::strtod(text, nullptr);
}

} // namespace

void EventLog::markSceneStart() {
    sceneStart_ = clock_->time();
}

void EventLog::emit(std::string_view event, nlohmann::json fields) {
    if (!active()) {
        return;
    }
    nlohmann::json line = nlohmann::json::object();
    line["frame"] = clock_->frame();
    // Microsecond precision keeps lines short and identical across runs.
    line["time"] = std::round((clock_->time() - sceneStart_) * 1e6) / 1e6;
    line["event"] = event;
    for (auto& [key, value] : fields.items()) {
        shortenFloats(value);
        line[key] = value;
    }
    if (sink_ != nullptr) {
        *sink_ << line.dump() << '\n';
    }
    if (recording_) {
        recorded_.push_back(std::move(line));
    }
}

std::vector<nlohmann::json> EventLog::recorded(std::string_view event) const {
    std::vector<nlohmann::json> found;
    for (const auto& line : recorded_) {
        if (line["event"] == event) {
            found.push_back(line);
        }
    }
    return found;
}

} // namespace engine
