#include "engine/EventLog.h"

#include "engine/Clock.h"

#include <cmath>

namespace engine {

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
