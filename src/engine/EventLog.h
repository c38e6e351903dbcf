#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string_view>
#include <vector>

namespace engine {

class Clock;

// Game events as one JSON object a line ({"frame", "time", "event", ...fields}), for tests,
// tools and replays. Silent unless a sink is set or recording is on.
class EventLog {
  public:
    explicit EventLog(const Clock& clock) : clock_(&clock) {}

    void setSink(std::ostream* sink) { sink_ = sink; }
    void setRecording(bool on) { recording_ = on; }
    bool active() const { return sink_ != nullptr || recording_; }
    // Scaled seconds since the current scene started are measured from here.
    void markSceneStart();

    void emit(std::string_view event, nlohmann::json fields = nlohmann::json::object());
    const std::vector<nlohmann::json>& recorded() const { return recorded_; }
    // The recorded events of one name, oldest first.
    std::vector<nlohmann::json> recorded(std::string_view event) const;
    void clearRecorded() { recorded_.clear(); }

  private:
    const Clock* clock_;
    std::ostream* sink_ = nullptr;
    bool recording_ = false;
    double sceneStart_ = 0;
    std::vector<nlohmann::json> recorded_;
};

} // namespace engine
