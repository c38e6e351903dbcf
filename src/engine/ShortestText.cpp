#include "engine/ShortestText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace engine {

namespace {

template <class F> F readBack(const char* text);
template <> float readBack<float>(const char* text) {
    return std::strtof(text, nullptr);
}
template <> double readBack<double>(const char* text) {
    return std::strtod(text, nullptr);
}

// A decimal number: digits d0 d1 ... times 10 to the power of (exponent - count + 1), that is
// d0.d1d2... e exponent.
struct Decimal {
    std::uint64_t digits = 0;
    int count = 0;
    int exponent = 0;
};

// value's significant digits rounded to count of them, as printf rounds (to nearest, exactly).
Decimal rounded(double value, int count) {
    char text[ShortestTextSize + 16];
    std::snprintf(text, sizeof text, "%.*e", count - 1, value);
    Decimal d;
    d.count = count;
    const char* p = text;
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            d.digits = d.digits * 10 + static_cast<std::uint64_t>(*p - '0');
        }
    }
    d.exponent = std::atoi(p + 1);
    return d;
}

// "1234e-7" style: enough for strtod to read the value back.
template <class F> F valueOf(const Decimal& d) {
    char text[ShortestTextSize + 16];
    std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(d.digits),
                  d.exponent - d.count + 1);
    return readBack<F>(text);
}

std::uint64_t powerOfTen(int n) {
    std::uint64_t p = 1;
    for (int i = 0; i < n; ++i) {
        p *= 10;
    }
    return p;
}

// The next decimal of the same count of digits above or below (a carry adds a digit place).
Decimal neighbour(Decimal d, bool up) {
    if (up) {
        ++d.digits;
        if (d.digits == powerOfTen(d.count)) {
            d.digits /= 10;
            ++d.exponent;
        }
    } else {
        --d.digits;
        if (d.digits < powerOfTen(d.count - 1)) {
            d.digits = d.digits * 10 + 9;
            --d.exponent;
        }
    }
    return d;
}

// The fewest digits that read back as value, the nearest such decimal among them. The
// nearest decimal of a count may miss where the value's neighbours are unevenly far (at a
// power of two) while the next one up or down, on the other side of the value, still reads
// back: that one is taken then, as a shortest-digits conversion does.
template <class F> Decimal shortest(F value) {
    const int most = std::numeric_limits<F>::max_digits10;
    Decimal d;
    for (int count = 1; count <= most; ++count) {
        d = rounded(static_cast<double>(value), count);
        if (valueOf<F>(d) == value) {
            break;
        }
        const Decimal other = neighbour(d, valueOf<double>(d) < static_cast<double>(value));
        if (valueOf<F>(other) == value) {
            d = other;
            break;
        }
    }
    while (d.count > 1 && d.digits % 10 == 0) {
        d.digits /= 10;
        --d.count;
    }
    return d;
}

// Lays d out as JSON numbers are written here: fixed where the point falls within 15 places
// before it and 4 after, else scientific with at least two exponent digits.
std::size_t write(bool negative, const Decimal& d, char* out) {
    constexpr int MostPlacesBefore = 15;
    constexpr int MostZerosAfter = 4;
    char digits[24];
    std::snprintf(digits, sizeof digits, "%llu", static_cast<unsigned long long>(d.digits));
    const int count = d.count;
    // The place of the point: digits before it (0 or less: zeros after it before the digits).
    const int point = d.exponent + 1;
    char* p = out;
    if (negative) {
        *p++ = '-';
    }
    const auto put = [&p](const char* from, int n) {
        std::memcpy(p, from, static_cast<std::size_t>(n));
        p += n;
    };
    if (count <= point && point <= MostPlacesBefore) {
        put(digits, count);
        for (int i = count; i < point; ++i) {
            *p++ = '0';
        }
        put(".0", 2);
    } else if (0 < point && point <= MostPlacesBefore) {
        put(digits, point);
        *p++ = '.';
        put(digits + point, count - point);
    } else if (-MostZerosAfter < point && point <= 0) {
        put("0.", 2);
        for (int i = point; i < 0; ++i) {
            *p++ = '0';
        }
        put(digits, count);
    } else {
        *p++ = digits[0];
        if (count > 1) {
            *p++ = '.';
            put(digits + 1, count - 1);
        }
        const int e = point - 1;
        p += std::snprintf(p, 8, "e%c%02d", e < 0 ? '-' : '+', e < 0 ? -e : e);
    }
    return static_cast<std::size_t>(p - out);
}

template <class F> std::size_t withoutToChars(F value, char* out) {
    if (value == 0) {
        return write(std::signbit(value), Decimal{0, 1, 0}, out);
    }
    return write(value < 0, shortest(value < 0 ? -value : value), out);
}

template <class F> std::size_t withToChars(F value, char* out) {
#if defined(__cpp_lib_to_chars)
    if (value == 0) {
        return write(std::signbit(value), Decimal{0, 1, 0}, out);
    }
    // The shortest digits in scientific form, "d.ddde+XX", taken apart.
    char text[ShortestTextSize];
    const char* end = std::to_chars(text, text + sizeof text, value < 0 ? -value : value,
                                    std::chars_format::scientific)
                          .ptr;
    Decimal d;
    const char* c = text;
    for (; c != end && *c != 'e'; ++c) {
        if (*c != '.') {
            d.digits = d.digits * 10 + static_cast<std::uint64_t>(*c - '0');
            ++d.count;
        }
    }
    std::from_chars(c + (c[1] == '+' ? 2 : 1), end, d.exponent);
    return write(value < 0, d, out);
#else
    return withoutToChars(value, out);
#endif
}

} // namespace

std::size_t shortestText(float value, char* out) {
    return withToChars(value, out);
}

std::size_t shortestText(double value, char* out) {
    return withToChars(value, out);
}

std::size_t shortestTextWithoutToChars(float value, char* out) {
    return withoutToChars(value, out);
}

std::size_t shortestTextWithoutToChars(double value, char* out) {
    return withoutToChars(value, out);
}

} // namespace engine
