#include "util/string_convert.h"
#include "util/locale_test_support.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

TEST(ConvertToString, Integers) {
    EXPECT_EQ(TvConvertToString(-5), "-5");
    EXPECT_EQ(TvConvertToString(INT_MIN), "-2147483648");
    EXPECT_EQ(TvConvertToString(static_cast<signed char>(-128)), "-128");
    EXPECT_EQ(TvConvertToString(4294967295u), "4294967295");
    EXPECT_EQ(TvConvertToString(static_cast<unsigned char>(255)), "255");
    EXPECT_EQ(TvConvertToString(static_cast<unsigned short>(65535)), "65535");
    EXPECT_EQ(TvConvertToString(18446744073709551615ull), "18446744073709551615");
    EXPECT_EQ(TvConvertToString(0ul), "0");
}

TEST(ConvertToString, FixedPointDouble) {
    struct Case {
        double value;
        unsigned char precision;
        const char* expected;
    } const kCases[] = {
        {1.5, 20, "1.5000000000000000"},  // at most 16 decimals
        {1.5, 0, "2"},
        {2.5, 0, "2"},  // ties to even, as printf does
        {-0.125, 2, "-0.12"},
        {72.0, 3, "72.000"},
        {0.1, 16, "0.1000000000000000"},
        {-1e-9, 2, "-0.00"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(TvConvertToString(c.value, c.precision, ConvertFloatToString_Neutral),
                  c.expected);
    }
    const std::string huge = TvConvertToString(1e300, 16, ConvertFloatToString_Neutral);
    EXPECT_EQ(huge.size(), 255u);
    EXPECT_EQ(huge.substr(0, 4), "1000");
}

TEST(ConvertToString, BoundedText) {
    const char bytes[] = {'a', 'b', '\0', 'c'};
    EXPECT_EQ(TvConvertToString(bytes, 4), "ab");
    EXPECT_EQ(TvConvertToString("abcdef", 3), "abc");
    EXPECT_EQ(TvConvertToString("abcdef", static_cast<size_t>(-1)), "abcdef");
    EXPECT_EQ(TvConvertToString(nullptr, 5), "");
    EXPECT_EQ(TvConvertToString("abc", 0), "");
}

TEST(ConvertFromString, SignedAndUnsignedScans) {
    struct Case {
        const char* text;
        bool ok;
        long long signedValue;
        unsigned long long unsignedValue;
    } const kCases[] = {
        {"42", true, 42, 42},
        {"  \t\n-7", true, -7, 18446744073709551609ull},
        {"+15", true, 15, 15},
        {"12abc", true, 12, 12},
        {"0x1F", true, 0, 0},
        {"9223372036854775808", true, LLONG_MAX, 9223372036854775808ull},
        {"-9223372036854775808", true, LLONG_MIN, 9223372036854775808ull},
        {"-9223372036854775809", true, LLONG_MIN, 9223372036854775807ull},
        {"99999999999999999999", true, LLONG_MAX, ULLONG_MAX},
        {"-99999999999999999999", true, LLONG_MIN, ULLONG_MAX},
        {"abc", false, 0, 0},
        {"", false, 0, 0},
        {"-", false, 0, 0},
        {"+-5", false, 0, 0},
        {"- 5", false, 0, 0},
    };
    for (const auto& c : kCases) {
        const auto s = TvConvertFromStringToSigned(c.text);
        const auto u = TvConvertFromStringToUnsigned(c.text);
        EXPECT_EQ(s.second, c.ok) << c.text;
        EXPECT_EQ(u.second, c.ok) << c.text;
        EXPECT_EQ(s.first, c.signedValue) << c.text;
        EXPECT_EQ(u.first, c.unsignedValue) << c.text;
    }
    // The scan ends where a C string would.
    EXPECT_EQ(TvConvertFromStringToSigned(std::string("\0"
                                                      "5",
                                                      2))
                  .second,
              false);
}

TEST(ConvertFromString, NarrowFormsClamp) {
    unsigned short us = 1;
    EXPECT_TRUE(TvConvertFromString("70000", us));
    EXPECT_EQ(us, 65535);
    int i = 1;
    EXPECT_TRUE(TvConvertFromString("3000000000", i));
    EXPECT_EQ(i, INT_MAX);
    EXPECT_TRUE(TvConvertFromString("-3000000000", i));
    EXPECT_EQ(i, INT_MIN);
    EXPECT_TRUE(TvConvertFromString("-12", i));
    EXPECT_EQ(i, -12);
    unsigned int ui = 1;
    EXPECT_TRUE(TvConvertFromString("-1", ui));  // wraps, then clamps
    EXPECT_EQ(ui, 4294967295u);
    EXPECT_TRUE(TvConvertFromString("4294967296", ui));
    EXPECT_EQ(ui, 4294967295u);
    unsigned char uc = 1;
    EXPECT_TRUE(TvConvertFromString("256", uc));
    EXPECT_EQ(uc, 255);
    EXPECT_TRUE(TvConvertFromString("17", uc));
    EXPECT_EQ(uc, 17);
    unsigned long ul = 1;
    EXPECT_TRUE(TvConvertFromString("18446744073709551615", ul));
    EXPECT_EQ(ul, 18446744073709551615ul);
}

TEST(ConvertFromString, FailureLeavesTheOutputAlone) {
    int i = 77;
    unsigned int ui = 77;
    unsigned short us = 77;
    unsigned char uc = 77;
    unsigned long ul = 77;
    double d = 77;
    for (const char* text : {"abc", "", " "}) {
        EXPECT_FALSE(TvConvertFromString(text, i));
        EXPECT_FALSE(TvConvertFromString(text, ui));
        EXPECT_FALSE(TvConvertFromString(text, us));
        EXPECT_FALSE(TvConvertFromString(text, uc));
        EXPECT_FALSE(TvConvertFromString(text, ul));
    }
    EXPECT_FALSE(TvConvertFromString("1.5 ", d, ConvertFloatToString_Neutral));
    EXPECT_FALSE(TvConvertFromString("abc", d, ConvertFloatToString_Neutral));
    EXPECT_FALSE(TvConvertFromString(" ", d, ConvertFloatToString_Neutral));
    EXPECT_EQ(i, 77);
    EXPECT_EQ(ui + us + uc + ul, 4 * 77u);
    EXPECT_EQ(d, 77);
}

TEST(ConvertFromString, Double) {
    struct Case {
        const char* text;
        double expected;
    } const kCases[] = {
        {"", 0.0},  // nothing is left unconsumed
        {"1.5", 1.5},        {" -2.25", -2.25},     {"+3e2", 300.0}, {"0x1p3", 8.0},
        {"1e400", HUGE_VAL}, {"-1e400", -HUGE_VAL}, {"1e-400", 0.0},
    };
    for (const auto& c : kCases) {
        double d = 99;
        EXPECT_TRUE(TvConvertFromString(c.text, d, ConvertFloatToString_Neutral)) << c.text;
        EXPECT_EQ(d, c.expected) << c.text;
    }
    double d = 0;
    EXPECT_TRUE(TvConvertFromString("nan", d, ConvertFloatToString_Neutral));
    EXPECT_TRUE(std::isnan(d));
    EXPECT_FALSE(TvConvertFromString("1,5", d, ConvertFloatToString_Neutral));
}

TEST(ConvertFromString, IntoCharBufferAlwaysTerminated) {
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_TRUE(TvConvertFromString("abc", buffer, 4));
    EXPECT_STREQ(buffer, "abc");
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_TRUE(TvConvertFromString("abcdef", buffer, 4));
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(buffer[4], 'x');  // nothing written past the size
    EXPECT_TRUE(TvConvertFromString("", buffer, 1));
    EXPECT_STREQ(buffer, "");
    EXPECT_FALSE(TvConvertFromString("abc", buffer, 0));
    EXPECT_FALSE(TvConvertFromString("abc", nullptr, 4));
}

TEST_F(DecimalCommaLocale, NumbersKeepTheirText) {
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5");  // the locale is really in force
    EXPECT_EQ(TvConvertToString(1.5, 1, ConvertFloatToString_Neutral), "1.5");
    EXPECT_EQ(TvConvertToString(1234567u), "1234567");
    double d = 0;
    EXPECT_TRUE(TvConvertFromString("1.5", d, ConvertFloatToString_Neutral));
    EXPECT_EQ(d, 1.5);
    EXPECT_FALSE(TvConvertFromString("1,5", d, ConvertFloatToString_Neutral));
}
