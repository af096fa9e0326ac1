/*
 * Pins down the results of the arithmetic helpers where they are easiest to get wrong: ties,
 * halves, negative values, zero factors and the limits of 32 and 64 bits. The last test applies
 * the factor conversion to a TvDimension, whose two sides are converted separately.
 */
#include "util/tv_math.h"
#include "util/dimension.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

TEST(TvMath, MinAndMaxPickTheirTieArgument) {
    const unsigned int a = 7, b = 7;
    // Both functions return references, so addresses show which argument wins a tie: the second
    // for TvMin, the first for TvMax.
    EXPECT_EQ(&TvMin(a, b), &b);
    EXPECT_EQ(&TvMax(a, b), &a);
    EXPECT_EQ(TvMin<unsigned char>(3, 9), 3);
    EXPECT_EQ(TvMax<unsigned short>(3, 9), 9);
    EXPECT_EQ(TvMax(4u, 9u, 2u), 9u);
    EXPECT_EQ(TvMax(1u, 2u, 3u, 4u, 5u, 6u), 6u);
    EXPECT_EQ(TvMax(6u, 5u, 4u, 3u, 2u, 1u), 6u);
}

// For 4294967295.6 adding a half gives 4294967296.1, which wraps to 0 in 32 bits. That is less
// than the truncated 4294967295, so the truncated value is returned.
TEST(TvMath, RoundHalfAwayFromZeroWithoutWrapping) {
    struct Case {
        double x;
        unsigned int expected;
    } const kCases[] = {
        {2.5, 3},
        {2.49, 2},
        {0.0, 0},
        {0.5, 1},
        {4294967295.6, 4294967295u},
        {4294967294.5, 4294967295u},
    };
    for (const auto& c : kCases) EXPECT_EQ(TvRound<unsigned int>(c.x), c.expected) << c.x;
}

TEST(TvMath, ConvertFactor) {
    struct Case {
        long long value;
        unsigned int source, target;
        long long expected;
    } const kCases[] = {
        {5, 10, 1, 1},       // coarser unit: half rounds up
        {4, 10, 1, 0},       //
        {1, 3, 4, 1},        // finer unit by a factor that is not whole: truncated
        {7, 0, 5, 35},       // source factor 0 counts as 1
        {123, 7, 0, 0},      // target factor 0
        {123, 0, 0, 123},    // equal factors: unchanged
        {999, 25, 25, 999},  //
        {25400, 254, 72, 7200}, {4000000000LL, 1000, 1, 4000000},  // product beyond 32 bits
    };
    // The row 25400, 254 to 72 reduces by 2 to 127 and 36: 25400 * 36 = 914400, plus the half 63,
    // divided by 127 gives 7200. With 0 to 0 the test for equal factors comes before 0 is replaced
    // by 1, so 123 stays.
    for (const auto& c : kCases) {
        EXPECT_EQ(TvConvertFactor(static_cast<unsigned int>(c.value), c.source, c.target),
                  static_cast<unsigned int>(c.expected))
            << c.value << " " << c.source << "->" << c.target;
    }
    // The half is subtracted for negative values: (-5 - 5) / 10 = -1, while (-4 - 5) / 10
    // truncates to 0.
    EXPECT_EQ(TvConvertFactor(-5, 10, 1), -1);
    EXPECT_EQ(TvConvertFactor(-4, 10, 1), 0);
    EXPECT_EQ(TvConvertFactor(5, 10, 1), 1);
    EXPECT_EQ(TvConvertFactor(-7, 1, 3), -21);
    // The 16-bit form computes in 32 bits and keeps the low half.
    EXPECT_EQ(TvConvertFactor(static_cast<unsigned short>(40000), 1, 2),
              static_cast<unsigned short>(80000 & 0xFFFF));
}

TEST(TvMath, SaturatedConversionAndArithmeticStopAtTheLimits) {
    EXPECT_EQ(TvConvertFactorSaturated(-5, 10, 1), -1);
    EXPECT_EQ(TvConvertFactorSaturated(3000, 1, 27531), 82593000);
    EXPECT_EQ(TvConvertFactorSaturated(INT_MAX, 1, 10), INT_MAX);
    // The product, about -8.6e18, still fits in 64 bits; only the quotient has to be saturated.
    EXPECT_EQ(TvConvertFactorSaturated(INT_MIN, 3, 4000000000u), INT_MIN);
    EXPECT_EQ(TvConvertFactorSaturated(INT_MIN, 7, 7), INT_MIN);
    EXPECT_EQ(TvSaturateToInt(INT64_MAX), INT_MAX);
    EXPECT_EQ(TvSaturateToInt(-5), -5);
    EXPECT_EQ(TvSaturatingAdd(INT64_MAX, 1), INT64_MAX);
    EXPECT_EQ(TvSaturatingAdd(INT64_MIN, -1), INT64_MIN);
    EXPECT_EQ(TvSaturatingAdd(INT64_MAX, INT64_MIN), -1);
    // Equal signs overflow upward and different signs downward.
    EXPECT_EQ(TvSaturatingMultiply(INT64_MIN, std::int64_t{-1}), INT64_MAX);
    EXPECT_EQ(TvSaturatingMultiply(std::int64_t{-3}, INT64_MAX), INT64_MIN);
    EXPECT_EQ(TvSaturatingMultiply(std::int64_t{-3}, std::int64_t{7}), -21);
    EXPECT_EQ(TvSaturatingMultiply(UINT64_MAX, std::uint64_t{2}), UINT64_MAX);
    // 2^63 fits only the unsigned overload, which the argument types select; the signed one would
    // stop at INT64_MAX.
    EXPECT_EQ(TvSaturatingMultiply(std::uint64_t{1} << 32, std::uint64_t{1} << 31),
              std::uint64_t{1} << 63);
}

TEST(TvMath, IntegerPowerWrapsLikeRepeatedMultiplication) {
    EXPECT_EQ(TvIntegerPower(10, 0), 1u);
    EXPECT_EQ(TvIntegerPower(0, 0), 1u);
    // The largest power of ten that fits in 64 bits.
    EXPECT_EQ(TvIntegerPower(10, 19), 10000000000000000000u);
    EXPECT_EQ(TvIntegerPower(10, 20), 10000000000000000000u * 10u);  // wrapped
    EXPECT_EQ(TvIntegerPower(2, 64), 0u);
    // 3^40 still fits; 3^41 exceeds 2^64 once, and the expected value is what remains.
    EXPECT_EQ(TvIntegerPower(3, 41), 18026252303461234787u);
    EXPECT_EQ(TvIntegerPower(1, UINT64_MAX), 1u);
}

TEST(TvMath, GreatestCommonDivisor) {
    EXPECT_EQ(math::GreatestCommonDivisior(0, 9), 9u);
    EXPECT_EQ(math::GreatestCommonDivisior(9, 0), 9u);
    EXPECT_EQ(math::GreatestCommonDivisior(1, 9), 1u);
    EXPECT_EQ(math::GreatestCommonDivisior(254, 72), 2u);
    // 10000 % 1000 is 0, and the next round returns the other operand.
    EXPECT_EQ(math::GreatestCommonDivisior(10000, 1000), 1000u);
}

TEST(TvDimension, ZeroAndConversion) {
    EXPECT_TRUE(TvDimension().IsZero());
    EXPECT_TRUE(TvDimension(0, 5).IsZero());
    EXPECT_TRUE(TvDimension(5, 0).IsZero());
    EXPECT_FALSE(TvDimension(1, 1).IsZero());
    const TvDimension mm(2100000, 2970000);  // A4 in 1/10000 mm
    const TvDimension um = TvConvertFactor(mm, 10000, 1000);
    EXPECT_EQ(um.width, 210000u);
    EXPECT_EQ(um.height, 297000u);
    TvDimension copy;
    // (15 + 5) / 10 = 2 and (25 + 5) / 10 = 3; rounding halves to even would give 2 for both.
    copy = TvConvertFactor(TvDimension(15, 25), 10, 1);
    EXPECT_EQ(copy.width, 2u);
    EXPECT_EQ(copy.height, 3u);
}
