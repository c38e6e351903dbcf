#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Clock;

// One field of an event: a name and a number, a truth value or a text, as written at the
// call site (`{"x", position.x}`). It only refers to the values, which live until the emit
// call returns, so an event nobody listens to builds nothing.
class EventField {
  public:
    enum class Kind : unsigned char { Bool, Integer, Unsigned, Number, Text };

    template <class T>
    requires std::is_arithmetic_v<T> EventField(std::string_view key, T value) : key_(key) {
        if constexpr (std::is_same_v<T, bool>) {
            kind_ = Kind::Bool;
            integer_ = value ? 1 : 0;
        } else if constexpr (std::is_floating_point_v<T>) {
            kind_ = Kind::Number;
            number_ = static_cast<double>(value);
        } else if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Integer;
            integer_ = value;
        } else {
            kind_ = Kind::Unsigned;
            unsigned_ = value;
        }
    }
    EventField(std::string_view key, std::string_view text)
        : key_(key), kind_(Kind::Text), text_(text) {}
    EventField(std::string_view key, const char* text) : EventField(key, std::string_view(text)) {}
    EventField(std::string_view key, const std::string& text)
        : EventField(key, std::string_view(text)) {}

    std::string_view key() const { return key_; }
    Kind kind() const { return kind_; }
    bool truth() const { return integer_ != 0; }
    std::int64_t integer() const { return integer_; }
    std::uint64_t whole() const { return unsigned_; }
    double number() const { return number_; }
    std::string_view text() const { return text_; }

  private:
    std::string_view key_;
    Kind kind_;
    union {
        std::int64_t integer_ = 0;
        std::uint64_t unsigned_;
        double number_;
    };
    std::string_view text_;
};

// Game events as one JSON object a line ({"event", "frame", "time", ...fields}, keys in byte
// order), for tests, tools and replays. Silent unless a sink is set or recording is on; the
// text of a line is written once, into buffers kept from event to event.
class EventLog {
  public:
    explicit EventLog(const Clock& clock) : clock_(&clock) {}

    void setSink(std::ostream* sink) { sink_ = sink; }
    void setRecording(bool on) { recording_ = on; }
    bool active() const { return sink_ != nullptr || recording_; }
    // Scaled seconds since the current scene started are measured from here.
    void markSceneStart();

    void emit(std::string_view event, std::initializer_list<EventField> fields = {});

    // The recorded lines, oldest first, without their line ends, and each one's event name.
    std::size_t recordedCount() const { return lines_.size(); }
    std::string_view recordedLine(std::size_t index) const;
    std::string_view recordedEvent(std::size_t index) const;
    // The recorded events read back, all of them or those of one name, oldest first.
    std::vector<nlohmann::json> recorded() const;
    std::vector<nlohmann::json> recorded(std::string_view event) const;
    void clearRecorded();

  private:
    struct Line {
        std::size_t start;
        std::size_t length;
        std::size_t eventStart;
        std::size_t eventLength;
    };
    void writeLine(std::string_view event, std::initializer_list<EventField> fields);

    const Clock* clock_;
    std::ostream* sink_ = nullptr;
    bool recording_ = false;
    double sceneStart_ = 0;
    std::string line_;
    // Where the event's name is in line_, and its length, without its quotes.
    std::pair<std::size_t, std::size_t> eventText_;
    std::vector<const EventField*> order_;
    std::string recordedText_;
    std::vector<Line> lines_;
};

} // namespace engine
