/*
 * Checks the JSON lines an EventLog writes for emitted events, both to a sink stream and to its
 * own recording. The log takes the frame and time of each line from the Clock it was built on, and
 * merges them with the event's name and fields in key order.
 */
#include "engine/EventLog.h"

#include "engine/Clock.h"

#include <gtest/gtest.h>
#include <limits>
#include <sstream>

namespace {

TEST(EventLogTest, ALineHoldsItsFieldsInKeyOrderWithFloatsAsTheirShortestText) {
    engine::Clock clock;
    engine::EventLog log(clock);
    std::ostringstream out;
    log.setSink(&out);
    // A float is written with the fewest digits that give it back: 1.6f is 1.6, not the longer
    // digits of its value as a double. The big count is 2^64 - 1, which a signed 64-bit number
    // could not hold.
    log.emit("e", {{"speed", 1.6f},
                   {"x", -0.1f},
                   {"tiny", 1e-7f},
                   {"whole", 3.0f},
                   {"y", 23.039574f},
                   {"wide", 0.1},
                   {"count", 7},
                   {"big", 18446744073709551615ull},
                   {"on", true},
                   {"name", std::string("a \"b\"\\\n\x01")}});
    EXPECT_EQ(out.str(), "{\"big\":18446744073709551615,\"count\":7,\"event\":\"e\",\"frame\":0,"
                         "\"name\":\"a \\\"b\\\"\\\\\\n\\u0001\",\"on\":true,\"speed\":1.6,"
                         "\"time\":0.0,\"tiny\":1e-07,\"whole\":3.0,\"wide\":0.1,\"x\":-0.1,"
                         "\"y\":23.039574}\n");
}

TEST(EventLogTest, WhatNoFloatHoldsKeepsTheDoublesDigitsAndWhatJsonCannotHoldIsNull) {
    engine::Clock clock;
    engine::EventLog log(clock);
    std::ostringstream out;
    log.setSink(&out);
    // Floats near 0.1 lie further apart than 1e-12, so going through float would lose the
    // difference.
    log.emit("e", {{"v", 0.1 + 1e-12},
                   {"inf", std::numeric_limits<float>::infinity()},
                   {"bad", std::string("\xFF")}});
    EXPECT_EQ(out.str(), "{\"bad\":\"\xEF\xBF\xBD\",\"event\":\"e\",\"frame\":0,\"inf\":null,"
                         "\"time\":0.0,\"v\":0.10000000000100001}\n");
}

TEST(EventLogTest, RecordedLinesReadBackAsTheirEventsAndClearingForgetsThem) {
    engine::Clock clock;
    engine::EventLog log(clock);
    // Emitted with neither sink nor recording on, so it must be missing from the count of 2 below.
    log.emit("unheard", {{"x", 1}});
    log.setRecording(true);
    clock.advance(0.5f);
    log.emit("hit");
    log.emit("spawn", {{"type", "Enemy1"}, {"y", 2.5f}, {"y", 4.0f}});
    ASSERT_EQ(log.recordedCount(), 2u);
    EXPECT_EQ(log.recordedEvent(1), "spawn");
    EXPECT_EQ(log.recordedLine(0), R"({"event":"hit","frame":1,"time":0.5})");
    const std::vector<nlohmann::json> spawns = log.recorded("spawn");
    ASSERT_EQ(spawns.size(), 1u);
    // Of two fields of one name the later stands, as in a JSON object filled in order.
    EXPECT_EQ(spawns[0]["y"], 4.0);
    EXPECT_EQ(log.recorded().size(), 2u);
    log.clearRecorded();
    EXPECT_EQ(log.recordedCount(), 0u);
    EXPECT_TRUE(log.recorded().empty());
}

} // namespace
