/*
 * Checks that dates are read only in the exact form YYYY-MM-DD, and written with zeros filling
 * month and day.
 */
#include "engine/Calendar.h"

#include <gtest/gtest.h>

namespace {

TEST(CalendarDate, OnlyDaysThatExistAreRead) {
    EXPECT_EQ(engine::parseDate("2024-02-29"), (engine::CalendarDate{2024, 2, 29}));
    EXPECT_EQ(engine::dateText({2026, 1, 5}), "2026-01-05");
    // 1900 divides by 100 but not by 400, so it has no 29 February.
    for (const char* text : {"2023-02-29", "1900-02-29", "2026-13-01", "2026-00-10", "2026-04-31",
                             "2026-4-30", "26-04-30", "2026-04-30 ", "2026/04/30", "+026-04-30"}) {
        EXPECT_EQ(engine::parseDate(text), std::nullopt) << text;
    }
}

} // namespace
