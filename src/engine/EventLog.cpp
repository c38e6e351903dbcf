/*
 * Turns game events into JSON lines and hands each one to a stream, to a record in memory, or to
 * both. emit has writeLine build the text in line_, then copies it to whichever of the two is on.
 * The record is one long string, with the offsets of its lines in lines_, so reading a line back
 * is a slice and JSON is parsed only when asked for. line_, order_ and eventText_ are scratch
 * space that the next event overwrites.
 */
#include "engine/EventLog.h"

#include "engine/Clock.h"
#include "engine/ShortestText.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

// The length of the well-formed UTF-8 character at text's start, or 0.
std::size_t characterLength(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The text must not be empty, as its first byte is read unasked; writeText calls this only
    // while some text is left.
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        return 1;
    }
    // 0x80 to 0xBF can only continue a character, and 0xC0 and 0xC1 could only begin an overlong
    // form of an ASCII one, so none of them counts as a lead byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    // The mask keeps the lead byte's share of the code: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. For C3 A9 that leaves 3, and (3 << 6) | 0x29 is 0xE9.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // lowest refuses overlong forms: E0 80 80 decodes to 0, below 0x800. The upper bound is still
    // needed after the lead byte test, as F4 90 80 80 decodes to 0x110000.
    return code >= lowest && code <= 0x10FFFF && !surrogate ? length : 0;
}

// A JSON string: quotes, backslashes and control bytes escaped; a byte that is no part of a
// well-formed UTF-8 character becomes U+FFFD, so that a line always parses.
void writeText(std::string_view text, std::string& out) {
    out += '"';
    while (!text.empty()) {
        const char c = text.front();
        const std::size_t length = characterLength(text);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            // Only one byte is dropped, since the next may begin a good character: C3 41 gives
            // U+FFFD and then "A".
            text.remove_prefix(1);
            continue;
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // The cast matters where char is signed: the lead byte of a longer character would be
            // negative and count as a control byte.
            if (static_cast<unsigned char>(c) < 0x20) {
                constexpr char Hex[] = "0123456789abcdef";
                out += "\\u00";
                out += Hex[(c >> 4) & 0xF];
                out += Hex[c & 0xF];
            } else {
                out.append(text.data(), length);
            }
        }
        text.remove_prefix(length);
    }
    out += '"';
}

// A game value is a float: one that a float holds exactly prints as the float's shortest
// text ("1.6", not the double's 1.600000023841858); JSON has no infinities, so they are null.
void writeNumber(double value, std::string& out) {
    char text[ShortestTextSize];
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    const auto narrow = static_cast<float>(value);
    // A float 1.6 widened to double narrows back unchanged and takes the float's text; a double
    // 0.1 does not, and keeps its own.
    const std::size_t length = static_cast<double>(narrow) == value ? shortestText(narrow, text)
                                                                    : shortestText(value, text);
    out.append(text, length);
}

template <class Integer> void writeInteger(Integer value, std::string& out) {
    // The longest 64-bit value, -9223372036854775808, takes 20 characters. to_chars writes no
    // terminator, so the length comes from its end pointer.
    char text[24];
    out.append(text,
               static_cast<std::size_t>(std::to_chars(text, text + sizeof text, value).ptr - text));
}

void writeValue(const EventField& field, std::string& out) {
    // The numeric kinds share one union in EventField, so kind() must decide which accessor is
    // read.
    switch (field.kind()) {
    case EventField::Kind::Bool:
        out += field.truth() ? "true" : "false";
        break;
    case EventField::Kind::Integer:
        writeInteger(field.integer(), out);
        break;
    case EventField::Kind::Unsigned:
        writeInteger(field.whole(), out);
        break;
    case EventField::Kind::Number:
        writeNumber(field.number(), out);
        break;
    case EventField::Kind::Text:
        writeText(field.text(), out);
        break;
    }
}

} // namespace

void EventLog::markSceneStart() {
    sceneStart_ = clock_->time();
}

// Keys in byte order, as a JSON object keeps them; of two fields of one name the later wins.
void EventLog::writeLine(std::string_view event, std::initializer_list<EventField> fields) {
    // Microsecond precision keeps lines short and identical across runs.
    const double time = std::round((clock_->time() - sceneStart_) * 1e6) / 1e6;
    // order_ will hold the addresses of these three and of the caller's fields, so its pointers
    // are good only until this call returns.
    const EventField frameField{"frame", clock_->frame()};
    const EventField timeField{"time", time};
    const EventField eventField{"event", event};
    order_.clear();
    // The built-in fields go in ahead of the caller's; with a stable sort, a caller's field of the
    // same name then ends up behind the built-in one and wins.
    order_.push_back(&frameField);
    order_.push_back(&timeField);
    order_.push_back(&eventField);
    for (const EventField& field : fields) {
        order_.push_back(&field);
    }
    // An insertion sort: stable, and with no buffer to allocate.
    for (std::size_t i = 1; i < order_.size(); ++i) {
        const EventField* moving = order_[i];
        std::size_t j = i;
        // The comparison is strict, so a field stops behind an equal key instead of passing it.
        // The built-in three end up as event, frame, time.
        for (; j > 0 && moving->key() < order_[j - 1]->key(); --j) {
            order_[j] = order_[j - 1];
        }
        order_[j] = moving;
    }
    line_.clear();
    line_ += '{';
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const EventField& field = *order_[i];
        // Equal keys are neighbours after the sort, so skipping a field whose successor has the
        // same key leaves the last of them.
        if (i + 1 < order_.size() && order_[i + 1]->key() == field.key()) {
            continue;
        }
        // Testing the text rather than the index keeps a stray comma out when the first field was
        // skipped.
        if (line_.size() > 1) {
            line_ += ',';
        }
        writeText(field.key(), line_);
        line_ += ':';
        // Compared by address, not by key: a caller's own "time" field goes through writeValue
        // like the rest.
        if (&field == &timeField) {
            // The time is a double of its own, never a float's.
            char text[ShortestTextSize];
            line_.append(text, shortestText(time, text));
            continue;
        }
        const std::size_t valueAt = line_.size();
        writeValue(field, line_);
        // The offsets step inside the quotes. With event as the first key the value starts at 9,
        // so "hit" is noted as start 10, length 3.
        if (&field == &eventField) {
            eventText_ = {valueAt + 1, line_.size() - valueAt - 2};
        }
    }
    line_ += '}';
}

void EventLog::emit(std::string_view event, std::initializer_list<EventField> fields) {
    if (!active()) {
        return;
    }
    writeLine(event, fields);
    if (sink_ != nullptr) {
        sink_->write(line_.data(), static_cast<std::streamsize>(line_.size()));
        sink_->put('\n');
    }
    if (recording_) {
        // Taken before the line is appended, so that adding it turns a position in line_ into one
        // in recordedText_.
        const std::size_t start = recordedText_.size();
        recordedText_ += line_;
        lines_.push_back({start, line_.size(), start + eventText_.first, eventText_.second});
    }
}

// The index must be below recordedCount(). The view points into recordedText_, so it must not be
// kept past the next recorded event or clearRecorded.
std::string_view EventLog::recordedLine(std::size_t index) const {
    const Line& line = lines_[index];
    return std::string_view(recordedText_).substr(line.start, line.length);
}

std::string_view EventLog::recordedEvent(std::size_t index) const {
    const Line& line = lines_[index];
    return std::string_view(recordedText_).substr(line.eventStart, line.eventLength);
}

std::vector<nlohmann::json> EventLog::recorded() const {
    std::vector<nlohmann::json> all;
    all.reserve(lines_.size());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        all.push_back(nlohmann::json::parse(recordedLine(i)));
    }
    return all;
}

std::vector<nlohmann::json> EventLog::recorded(std::string_view event) const {
    std::vector<nlohmann::json> found;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // The name is compared on the stored text first, so only matching lines cost a parse.
        if (recordedEvent(i) == event) {
            found.push_back(nlohmann::json::parse(recordedLine(i)));
        }
    }
    return found;
}

// Both go together, because the offsets in lines_ mean nothing without the text they were taken
// from.
void EventLog::clearRecorded() {
    recordedText_.clear();
    lines_.clear();
}

} // namespace engine
