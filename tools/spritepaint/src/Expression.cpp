/*
 * Fills the {...} holes of a text with computed values. substitute() copies what lies outside the
 * braces and gives each hole to a Parser, which evaluates by recursive descent as it reads: sum()
 * calls product(), product() calls unary(), and unary() goes back to sum() inside parentheses, so
 * the deeper call binds tighter. They share one read position, which only moves forward.
 */
#include "Expression.h"

#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace spritepaint {
namespace {

class Parser {
  public:
    // The text is copied, so a temporary will do, but the variables are held by reference and must
    // outlive the parser.
    Parser(const std::string& text, const std::map<std::string, double>& vars)
        : text_(text), vars_(vars) {}

    double parse() {
        double v = sum();
        skipSpace();
        // A sum ends quietly at the first thing it can't use, so leftovers are caught here: "2 3"
        // would otherwise pass as 2.
        if (pos_ != text_.size())
            throw std::runtime_error("bad expression '" + text_ + "'");
        return v;
    }

  private:
    void skipSpace() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
    }
    bool take(char c) {
        skipSpace();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    double sum() {
        double v = product();
        // Folding from the left keeps the usual order: 10-4-3 is (10-4)-3 = 3.
        for (;;) {
            if (take('+'))
                v += product();
            else if (take('-'))
                v -= product();
            else
                return v;
        }
    }
    double product() {
        double v = unary();
        // The remainder takes the sign of the left side, as fmod does: -1 % 4 gives -1, not 3.
        for (;;) {
            if (take('*'))
                v *= unary();
            else if (take('/'))
                v /= unary();
            else if (take('%'))
                v = std::fmod(v, unary());
            else
                return v;
        }
    }
    double unary() {
        if (take('-'))
            return -unary();
        if (take('(')) {
            double v = sum();
            if (!take(')'))
                throw std::runtime_error("missing ')' in '" + text_ + "'");
            return v;
        }
        skipSpace();
        std::size_t start = pos_;
        // A name is a letter, then letters or digits; an underscore ends it.
        if (pos_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[pos_]))) {
            while (pos_ < text_.size() && std::isalnum(static_cast<unsigned char>(text_[pos_])))
                ++pos_;
            auto it = vars_.find(text_.substr(start, pos_ - start));
            if (it == vars_.end())
                throw std::runtime_error("unknown variable in '" + text_ + "'");
            return it->second;
        }
        while (pos_ < text_.size() &&
               (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '.'))
            ++pos_;
        if (start == pos_)
            throw std::runtime_error("bad expression '" + text_ + "'");
        return std::stod(text_.substr(start, pos_ - start));
    }

    std::string text_;
    const std::map<std::string, double>& vars_;
    std::size_t pos_ = 0;
};

std::string format(double v) {
    // Takes up rounding left by the arithmetic: 7.0000000001 prints as 7, while 2.5 stays 2.5.
    if (std::fabs(v - std::round(v)) < 1e-9)
        return std::to_string(static_cast<long long>(std::llround(v)));
    std::ostringstream out;
    out << v;
    return out.str();
}

} // namespace

std::string substitute(const std::string& text, const std::map<std::string, double>& variables) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t open = text.find('{', pos);
        if (open == std::string::npos) {
            out += text.substr(pos);
            break;
        }
        // The first '}' closes the hole, so holes don't nest.
        std::size_t close = text.find('}', open);
        if (close == std::string::npos)
            throw std::runtime_error("missing '}' in '" + text + "'");
        out += text.substr(pos, open - pos);
        std::string inside = text.substr(open + 1, close - open - 1);
        std::size_t colon = inside.find(':');
        double value = Parser(inside.substr(0, colon), variables).parse();
        if (colon == std::string::npos) {
            out += format(value);
        } else {
            // {i:abcd} picks the i-th character, e.g. one palette colour per tier.
            std::string choices = inside.substr(colon + 1);
            // In {i:abcd} a value of 2 picks c. A negative index turns into a huge unsigned one,
            // so the single range check below refuses it too.
            auto index = static_cast<std::size_t>(std::lround(value));
            if (index >= choices.size())
                throw std::runtime_error("'" + inside + "' picks past its choices");
            out += choices[index];
        }
        pos = close + 1;
    }
    return out;
}

} // namespace spritepaint
