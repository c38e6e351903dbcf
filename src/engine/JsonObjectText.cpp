/*
 * Cuts the text of a JSON object into its members without building any value. splitJsonObject
 * drives one Scanner, whose position only moves forward: each step skips space, then consumes a
 * mark, a key or a value, and the first step that fails gives up the whole object. The values
 * handed back are views into the caller's text, so that text must outlive them.
 */
#include "engine/JsonObjectText.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Reads one object's text from the front, the way a JSON parser would at this level.
class Scanner {
  public:
    explicit Scanner(std::string_view text) : text_(text) {}

    void skipSpace() {
        while (at_ < text_.size() && isSpace(text_[at_])) {
            ++at_;
        }
    }
    // A character that does not match is left in place, which lets the caller try ',' and then '}'
    // at the same spot.
    bool take(char c) {
        skipSpace();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool atEnd() {
        skipSpace();
        return at_ == text_.size();
    }
    void skip(std::string_view prefix) {
        if (text_.substr(at_).starts_with(prefix)) {
            at_ += prefix.size();
        }
    }
    // A string from its opening quote to its closing one, escapes left as they are.
    std::optional<std::string_view> string() {
        skipSpace();
        const std::size_t start = at_;
        if (at_ == text_.size() || text_[at_] != '"') {
            return std::nullopt;
        }
        for (++at_; at_ < text_.size(); ++at_) {
            // Skips the escaped character, so in "a\"b" the inner quote does not end the string. A
            // backslash as the last byte leaves at_ one past the end, so nothing may be scanned
            // after a failure.
            if (text_[at_] == '\\') {
                ++at_;
            } else if (text_[at_] == '"') {
                ++at_;
                return text_.substr(start, at_ - start);
            }
        }
        return std::nullopt;
    }
    // A value up to where it ends: a string, an array or object to its matching bracket, or
    // anything else up to the next comma, bracket or space.
    std::optional<std::string_view> value() {
        skipSpace();
        const std::size_t start = at_;
        if (at_ < text_.size() && text_[at_] == '"') {
            return string();
        }
        if (at_ < text_.size() && (text_[at_] == '{' || text_[at_] == '[')) {
            return bracketed(start);
        }
        while (at_ < text_.size() && !isSpace(text_[at_]) && text_[at_] != ',' &&
               text_[at_] != '}' && text_[at_] != ']') {
            ++at_;
        }
        // Nothing was consumed, as for the missing value in {"a":}.
        if (at_ == start) {
            return std::nullopt;
        }
        return text_.substr(start, at_ - start);
    }

  private:
    std::optional<std::string_view> bracketed(std::size_t start) {
        // The first character read is the opening bracket, so depth is 1 before any closing one
        // can lower it. Kinds are not compared: [1} counts as closed here, and JsonFileStore::take
        // refuses it when it parses the value.
        std::size_t depth = 0;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            // A string is passed over whole, so the bracket inside ["]"] is not counted.
            if (c == '"') {
                if (!string()) {
                    return std::nullopt;
                }
                continue;
            }
            ++at_;
            if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return text_.substr(start, at_ - start);
            }
        }
        return std::nullopt;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace

std::optional<std::vector<JsonMemberText>> splitJsonObject(std::string_view text) {
    Scanner in(text);
    in.skip("\xEF\xBB\xBF");
    if (!in.take('{')) {
        return std::nullopt;
    }
    std::vector<JsonMemberText> members;
    if (!in.take('}')) {
        do {
            const auto key = in.string();
            // A missing key becomes null and a bad escape a discarded value instead of an
            // exception, so the one is_string test below catches both.
            const nlohmann::json decoded =
                key ? nlohmann::json::parse(*key, nullptr, false) : nlohmann::json();
            if (!decoded.is_string() || !in.take(':')) {
                return std::nullopt;
            }
            const auto value = in.value();
            if (!value) {
                return std::nullopt;
            }
            // A repeated key is kept each time, in order; JsonFileStore::take lets the last one
            // win.
            members.push_back({decoded.get<std::string>(), *value});
        } while (in.take(','));
        if (!in.take('}')) {
            return std::nullopt;
        }
    }
    if (!in.atEnd()) {
        return std::nullopt;
    }
    return members;
}

} // namespace engine
