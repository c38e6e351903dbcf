#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A day of the calendar, as a record is dated.
struct CalendarDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    bool operator==(const CalendarDate&) const = default;
};

// "2026-12-24".
std::string dateText(CalendarDate date);
// A day that exists, written as dateText writes it; nothing for anything else.
std::optional<CalendarDate> parseDate(std::string_view text);
// Today where the player is.
CalendarDate localToday();

} // namespace engine
