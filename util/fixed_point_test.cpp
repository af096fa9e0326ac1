#include "util/fixed_point.h"
#include "util/locale_test_support.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace {

constexpr std::uint64_t kOpen = std::numeric_limits<std::uint64_t>::max();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

std::string Format(std::int64_t value, std::int64_t multiplier, std::uint64_t divisor,
                   std::uint64_t minDecimals, std::uint64_t maxDecimals) {
    std::string text = "stale";
    TvFormatFixedPoint(text, value, multiplier, divisor, minDecimals, maxDecimals);
    return text;
}

struct FixedPointCase {
    const char* name;
    std::int64_t value;
    std::int64_t multiplier;
    std::uint64_t divisor;
    std::uint64_t minDecimals;
    std::uint64_t maxDecimals;
    const char* text;
};

template <std::size_t N>
void ExpectTexts(const FixedPointCase (&cases)[N]) {
    for (const FixedPointCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Format(c.value, c.multiplier, c.divisor, c.minDecimals, c.maxDecimals), c.text);
    }
}

TEST(FixedPoint, TheLimitIsOneLessThanTheDigitsOfTheLargestUnsignedLong) {
    EXPECT_EQ(TvGetMaxFixedPointDecimals(), 19u);
}

TEST(FixedPoint, TextsOfTheDocumentedCases) {
    const FixedPointCase cases[] = {
        {"1/5000 mm: one decimal fixed", 1050000, 1, 5000, 1, 1, "210.0"},
        {"1/5000 mm: open maximum drops zeros", 1050000, 1, 5000, 0, kOpen, "210"},
        {"1/5000 mm: longest form ending in a digit", 1051250, 1, 5000, 0, kOpen, "210.25"},
        {"two decimals fixed", 827, 1, 100, 2, 2, "8.27"},
        {"two decimals fixed, whole", 1, 1, 1, 2, 2, "1.00"},
        {"3/2 up to two decimals", 3, 1, 2, 0, 2, "1.5"},
        {"2/1 up to two decimals", 2, 1, 1, 0, 2, "2"},
        {"no decimals: half rounds up", 25, 1, 10, 0, 0, "3"},
        {"no decimals: below half rounds down", 249, 1, 100, 0, 0, "2"},
        {"no decimals: negative", -25, 1, 10, 0, 0, "-3"},
        {"1/8 up to three decimals", 1, 1, 8, 0, 3, "0.125"},
        {"1/8 up to five decimals", 1, 1, 8, 0, 5, "0.125"},
        {"spin: factor 10, value 20", 20, 1, 10, 0, kOpen, "2"},
        {"spin: factor 10, value 25", 25, 1, 10, 0, kOpen, "2.5"},
        {"spin: factor 100 shows two decimals", 1234, 1, 100, 0, kOpen, "12.34"},
        {"spin: factor 254 shows three decimals", 1, 1, 254, 0, kOpen, "0.004"},
        {"open maximum for 1764 is four", 1, 1, 1764, 0, kOpen, "0.0006"},
        {"open maximum for divisor 1 is one", 7, 1, 1, 0, kOpen, "7"},
        {"multiplier applies", 21, 3, 2, 0, 1, "31.5"},
        {"opposite signs are negative", 5, -2, 1, 0, 0, "-10"},
        {"equal signs are positive", -5, -2, 1, 0, 0, "10"},
        {"multiplier 0 counts as 1", 7, 0, 1, 0, 0, "7"},
        {"divisor 0 counts as 1", 7, 1, 0, 0, 0, "7"},
        {"maximum below minimum lowers the minimum", 1234, 1, 100, 3, 1, "12.3"},
        {"open maximum below the minimum keeps the minimum", 5, 1, 10, 3, kOpen, "0.500"},
    };
    ExpectTexts(cases);
}

// The decimals follow printf's "%.Nf" exactly (same rounding of the double quotient).
TEST(FixedPoint, DecimalsRoundAsPrintfDoes) {
    const std::int64_t values[] = {1, 5, 15, 25, 125, 1005, 2675, 999999, 123456789};
    const std::uint64_t divisors[] = {2, 3, 7, 8, 10, 254, 1000, 1764, 5000, 127000};
    for (std::int64_t value : values) {
        for (std::uint64_t divisor : divisors) {
            for (int decimals = 1; decimals <= 6; ++decimals) {
                char expected[64];
                std::snprintf(expected, sizeof expected, "%.*f", decimals,
                              static_cast<double>(value) / static_cast<double>(divisor));
                EXPECT_EQ(Format(value, 1, divisor, static_cast<std::uint64_t>(decimals),
                                 static_cast<std::uint64_t>(decimals)),
                          expected)
                    << value << "/" << divisor;
            }
        }
    }
}

TEST(FixedPoint, ExtremeValuesAndCountsStayBounded) {
    const FixedPointCase cases[] = {
        {"largest value", kMax64, 1, 1, 0, 0, "9223372036854775807"},
        {"smallest value has a magnitude", kMin64, 1, 1, 0, 0, "-9223372036854775808"},
        {"smallest times -1 is positive", kMin64, -1, 1, 0, 0, "9223372036854775808"},
        {"product beyond 64 bits saturates", kMax64, kMax64, 1, 0, 0, "18446744073709551615"},
        {"negative product beyond 64 bits", kMin64, 3, 1, 0, 0, "-18446744073709551615"},
        {"rounding of the saturated magnitude does not wrap", kMax64, kMax64, 10, 0, 0,
         "1844674407370955162"},
        {"divisor of all ones", 7, 1, kOpen, 0, 0, "0"},
        {"value 0 with a negative multiplier", 0, -1, 1, 0, 0, "-0"},
        {"minimum beyond the limit", 1, 1, 3, 40, 40, "0.3333333333333333148"},
        {"maximum 30 is lowered to 19", 1, 1, 3, 0, 30, "0.3333333333333333148"},
        {"open maximum of a 20-digit divisor is the limit", 1, 1, kOpen, 0, kOpen,
         "0.0000000000000000001"},
        {"huge quotient with decimals", kMax64, kMax64, 1, 19, 19,
         "18446744073709551616.0000000000000000000"},
    };
    ExpectTexts(cases);
}

}  // namespace

TEST_F(DecimalCommaLocale, FixedPointTextsKeepTheirPoint) {
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 2.5);
    ASSERT_STREQ(probe, "2,5");  // the locale is really in force
    EXPECT_EQ(Format(25, 1, 10, 1, 1), "2.5");
    EXPECT_EQ(Format(1234567, 1, 1000, 0, kOpen), "1234.567");
    EXPECT_EQ(Format(-1051250, 1, 5000, 0, kOpen), "-210.25");
}
