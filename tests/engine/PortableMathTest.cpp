/*
 * Compares the portable math functions with the standard library's over sampled ranges and at
 * their limits, mostly allowing a difference of one unit in the last place. ulps measures that
 * difference and angles supplies the inputs for sine and cosine. The last test reads the game's
 * source tree instead and fails if a line there calls one of the listed std functions directly.
 */
#include "engine/PortableMath.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace pm = engine::portable;

// How many floats lie between a and b.
std::int64_t ulps(float a, float b) {
    // Maps the bits of a float to an integer that rises with its value. Negative floats have the
    // sign bit set and grow downwards, so they are mirrored: -0.0f becomes 0, the same as 0.0f,
    // and the next float below it becomes -1. The 64-bit result keeps the subtraction from
    // overflowing.
    const auto ordered = [](float f) {
        std::int32_t i;
        std::memcpy(&i, &f, sizeof i);
        return i < 0 ? std::int64_t{std::numeric_limits<std::int32_t>::min()} - i : std::int64_t{i};
    };
    return std::abs(ordered(a) - ordered(b));
}

// Angles over many turns in both directions, the quadrant edges among them, and a few small
// ones where the polynomials must keep every bit.
std::vector<float> angles() {
    std::vector<float> values;
    // Reaches about 146 radians each way, some 23 turns.
    for (int i = -20000; i <= 20000; ++i) {
        values.push_back(static_cast<float>(i) * 0.00731f);
    }
    // Multiples of a quarter pi up to one full turn each way, each with the floats just above and
    // below it, where a reduction could pick the wrong quadrant.
    for (int k = -8; k <= 8; ++k) {
        const float edge = static_cast<float>(k) * 0.785398163f;
        values.insert(values.end(),
                      {edge, std::nextafter(edge, 100.0f), std::nextafter(edge, -100.0f)});
    }
    values.insert(values.end(), {1e-8f, -1e-8f, 1e-30f, 3.0e4f, -1.0e5f});
    return values;
}

TEST(PortableMathTest, SineAndCosineAgreeWithTheLibraryToAUnitInTheLastPlace) {
    for (const float x : angles()) {
        EXPECT_LE(ulps(pm::sin(x), std::sin(x)), 1) << "sin " << x;
        EXPECT_LE(ulps(pm::cos(x), std::cos(x)), 1) << "cos " << x;
    }
}

TEST(PortableMathTest, ArcTangentAgreesOnEveryQuadrantAndItsEdges) {
    // Both zeros are included because the sign of a zero matters to atan2: with y of 0.0f, an x of
    // 0.0f gives 0 but -0.0f gives pi.
    const float values[] = {0.0f, -0.0f, 1e-20f, 0.3f, 0.43f, 0.5f,  0.69f, 1.0f,  1.2f,
                            2.4f, 2.5f,  7.0f,   1e6f, 1e30f, -0.3f, -1.0f, -2.5f, -1e30f};
    for (const float y : values) {
        for (const float x : values) {
            const float mine = pm::atan2(y, x);
            const float theirs = std::atan2(y, x);
            EXPECT_LE(ulps(mine, theirs), 1) << "atan2(" << y << ", " << x << ")";
            // ulps sees no distance between 0.0f and -0.0f, so the sign is compared separately.
            EXPECT_EQ(std::signbit(mine), std::signbit(theirs))
                << "atan2(" << y << ", " << x << ")";
        }
    }
    const float inf = std::numeric_limits<float>::infinity();
    for (const auto& [y, x] : std::vector<std::pair<float, float>>{
             {inf, inf}, {inf, -inf}, {-inf, inf}, {1, inf}, {1, -inf}, {-1, -inf}, {inf, 1}}) {
        EXPECT_EQ(pm::atan2(y, x), std::atan2(y, x)) << "atan2(" << y << ", " << x << ")";
    }
    EXPECT_TRUE(std::isnan(pm::atan2(std::nanf(""), 1.0f)));
}

TEST(PortableMathTest, ExponentialAndHypotenuseAgreeAndKeepTheirLimits) {
    for (int i = -1000; i <= 1000; ++i) {
        // Stays within 87 either way, where the result is still a normal finite float; overflow
        // and underflow are checked further down.
        const float x = static_cast<float>(i) * 0.087f;
        EXPECT_LE(ulps(pm::exp(x), std::exp(x)), 1) << "exp " << x;
        const float y = static_cast<float>(i % 37) * 0.61f;
        EXPECT_LE(ulps(pm::hypot(x, y), std::hypot(x, y)), 1) << "hypot " << x << ", " << y;
    }
    // In double, over the whole range: tiny results, huge ones, and both ends of the fast
    // scaling by the power of two.
    for (const double x :
         {-745.0, -744.4, -708.5, -693.2, -690.0, -1.5, 0.3, 690.0, 693.2, 700.0, 709.7}) {
        const double expected = std::exp(x);
        // The relative part of the tolerance vanishes for the tiniest results. At -745 the result
        // is about 5e-324, the smallest double above zero, so the added constant allows one such
        // step.
        EXPECT_NEAR(pm::exp(x), expected, std::abs(expected) * 3e-16 + 5e-324) << "exp " << x;
    }
    EXPECT_EQ(pm::exp(200.0f), std::numeric_limits<float>::infinity());
    EXPECT_EQ(pm::exp(-200.0f), 0.0f);
    EXPECT_EQ(pm::exp(0.0f), 1.0f);
    // The true length, about 4.2e38, is beyond the largest float. In the next line the squares,
    // near 1e-60, would vanish in float arithmetic although the result, about 1.4e-30, fits.
    EXPECT_EQ(pm::hypot(3e38f, 3e38f), std::hypot(3e38f, 3e38f));
    EXPECT_EQ(pm::hypot(1e-30f, 1e-30f), std::hypot(1e-30f, 1e-30f));
    EXPECT_TRUE(std::isnan(pm::sin(std::numeric_limits<float>::infinity())));
}

// A call to the C library's versions would make the browser's game drift from the desktop's.
TEST(PortableMathTest, TheGameCallsNoLibraryFunctionThatDiffersBetweenBuilds) {
    // Matches the std:: name with an optional f suffix and spaces before the bracket. The search
    // is by text, so a comment that spells out such a call counts too. std::sqrt isn't listed and
    // may be used.
    const std::regex call(
        R"(std::(sin|cos|tan|asin|acos|atan|atan2|exp|exp2|expm1|log|log2|log10|log1p|pow|fmod|hypot|cbrt|sinh|cosh|tanh|erf|tgamma|lgamma)f?\s*\()");
    // The source tree must be present when the test runs. If the directory is missing, the
    // iterator throws and the test fails instead of passing with nothing searched.
    const std::filesystem::path root = std::filesystem::path(SKYROTOR_SOURCE_DIR) / "src";
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name.starts_with("PortableMath") ||
            !(name.ends_with(".cpp") || name.ends_with(".h"))) {
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            if (std::regex_search(line, call)) {
                found.push_back(std::filesystem::relative(entry.path(), root).string() + ":" +
                                std::to_string(number) + ": " + line);
            }
        }
    }
    // Every match is collected first, so one failed run lists them all with file and line.
    std::ostringstream list;
    for (const std::string& line : found) {
        list << line << '\n';
    }
    EXPECT_TRUE(found.empty()) << "use engine/PortableMath.h instead:\n" << list.str();
}

} // namespace
