#include "engine/ShortestText.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

namespace {

template <class F> std::string text(F value) {
    char out[engine::ShortestTextSize];
    return {out, engine::shortestText(value, out)};
}

template <class F> std::string textWithoutToChars(F value) {
    char out[engine::ShortestTextSize];
    return {out, engine::shortestTextWithoutToChars(value, out)};
}

TEST(ShortestTextTest, NumbersPrintAsTheFewestDigitsThatReadBack) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.1f, "0.1"},
                 {23.039574f, "23.039574"},
                 {3.0f, "3.0"},
                 {-0.0f, "-0.0"},
                 {0.0f, "0.0"},
                 {1e-7f, "1e-07"},
                 {0.0001f, "0.0001"},
                 {0.00001f, "1e-05"},
                 {1e15f, "1e+15"},
                 {123456792.0f, "123456790.0"},
                 {-2.5e20f, "-2.5e+20"},
                 {std::numeric_limits<float>::max(), "3.4028235e+38"},
                 {std::numeric_limits<float>::denorm_min(), "1e-45"}};
    for (const auto& c : cases) {
        EXPECT_EQ(text(c.value), c.text);
        EXPECT_EQ(textWithoutToChars(c.value), c.text);
    }
    EXPECT_EQ(text(0.016667), "0.016667");
    EXPECT_EQ(text(0.1 + 1e-12), "0.10000000000100001");
}

// The browser's path must print what to_chars prints: compared over every power of two and
// its neighbours (where a float's neighbours are unevenly far) and over random bit patterns.
TEST(ShortestTextTest, ThePathWithoutToCharsGivesTheSameTextAsToChars) {
    const auto same = [](auto value) {
        if (std::isfinite(value)) {
            ASSERT_EQ(textWithoutToChars(value), text(value)) << std::hexfloat << value;
        }
    };
    for (int e = -149; e <= 127; ++e) {
        const float power = std::ldexp(1.0f, e);
        same(power);
        same(std::nextafter(power, 0.0f));
        same(std::nextafter(power, 1e38f));
    }
    std::mt19937_64 random(25);
    for (int i = 0; i < 40000; ++i) {
        same(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
        same(static_cast<float>(i) * 0.001f);
    }
    for (int i = 0; i < 8000; ++i) {
        same(std::bit_cast<double>(random()));
        same(static_cast<double>(i) / 1e6);
    }
}

} // namespace
