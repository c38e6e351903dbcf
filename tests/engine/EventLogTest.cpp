#include "engine/EventLog.h"

#include "engine/Clock.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

TEST(EventLogTest, FloatsPrintAsTheShortestTextThatReadsBackAsTheSameFloat) {
    engine::Clock clock;
    engine::EventLog log(clock);
    std::ostringstream out;
    log.setSink(&out);
    log.emit("e", {{"speed", 1.6f},
                   {"x", -0.1f},
                   {"tiny", 1e-7f},
                   {"whole", 3.0f},
                   {"list", {0.3f, 2.5f}},
                   {"wide", 0.1},
                   {"count", 7}});
    EXPECT_EQ(out.str(), "{\"count\":7,\"event\":\"e\",\"frame\":0,\"list\":[0.3,2.5],"
                         "\"speed\":1.6,\"time\":0.0,\"tiny\":1e-07,\"whole\":3.0,\"wide\":0.1,"
                         "\"x\":-0.1}\n");
    // A value that is no float keeps all its digits.
    std::ostringstream exact;
    log.setSink(&exact);
    log.emit("e", {{"v", 0.1 + 1e-12}});
    EXPECT_NE(exact.str().find("0.100000000001"), std::string::npos) << exact.str();
}

} // namespace
