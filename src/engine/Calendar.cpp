/*
 * Converts dates to and from year-month-day text and reads the local date.
 */
#include "engine/Calendar.h"

#include <cstdio>
#include <ctime>

namespace engine {

namespace {

bool leapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, since it indexes the table.
int daysIn(int year, int month) {
    constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : Days[month - 1];
}

// Exactly count decimal digits.
std::optional<int> digits(std::string_view text, std::size_t count) {
    if (text.size() != count) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::string dateText(CalendarDate date) {
    // Ten characters and the terminator fit; snprintf cuts longer text short instead of
    // overrunning.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::optional<CalendarDate> parseDate(std::string_view text) {
    // The length is tested first, which keeps the fixed positions read here and below in range.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto year = digits(text.substr(0, 4), 4);
    const auto month = digits(text.substr(5, 2), 2);
    const auto day = digits(text.substr(8, 2), 2);
    // The month's range is checked before daysIn uses it; 2023-02-29 then fails because 29 is more
    // than 28.
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 ||
        *day > daysIn(*year, *month)) {
        return std::nullopt;
    }
    return CalendarDate{*year, *month, *day};
}

CalendarDate localToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // On failure the caller gets the default date, 1970-01-01.
    if (localtime_r(&now, &local) == nullptr) {
        return {};
    }
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 become 2026 and 12.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

} // namespace engine
