#include "util/hex.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(Hex, ToText) {
    const unsigned char bytes[] = {0x0A, 0xFF};
    EXPECT_EQ(TvConvertToHexString(bytes, 2), "0AFF");
    EXPECT_EQ(TvConvertToHexString("\x01\xab", 2), "01AB");
    EXPECT_EQ(TvConvertToHexString(static_cast<const unsigned char*>(nullptr), 3), "");
    struct Case {
        unsigned long long value;
        const char* text;
    } const kCases[] = {
        {0, "00"},
        {255, "FF"},
        {256, "0100"},
        {0xDEADBEEF, "DEADBEEF"},
        {0xFFFFFFFFFFFFFFFFull, "FFFFFFFFFFFFFFFF"},
        {0x0100000000000000ull, "0100000000000000"},
    };
    for (const auto& c : kCases) EXPECT_EQ(TvConvertToHexString(c.value), c.text);
}

TEST(Hex, TextToInteger) {
    struct Case {
        const char* text;
        unsigned long long value;
        bool ok;
    } const kCases[] = {
        {"0x1F", 31, false},  // the x is skipped
        {"1f", 31, true},
        {"", 0, false},
        {"DEADbeef", 0xDEADBEEF, true},
        {"0A:FF", 0x0AFF, false},
        {"123456789ABCDEF01", 0x23456789ABCDEF01ull, true},  // the high digit is shifted out
        {"zz", 0, false},
    };
    for (const auto& c : kCases) {
        bool ok = !c.ok;
        EXPECT_EQ(TvConvertFromHexString(c.text, &ok), c.value) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
        EXPECT_EQ(TvConvertFromHexString(c.text, nullptr), c.value) << c.text;
    }
}

TEST(Hex, TextToBytes) {
    unsigned char out[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    EXPECT_EQ(TvConvertFromHexString("0A:FF:3", out, sizeof out), 2u);
    EXPECT_EQ(out[0], 0x0A);
    EXPECT_EQ(out[1], 0xFF);
    EXPECT_EQ(out[2], 0xEE);
    EXPECT_EQ(TvConvertFromHexString("", out, sizeof out), 0u);
    // The count is not limited by the size.
    std::memset(out, 0xEE, sizeof out);
    EXPECT_EQ(TvConvertFromHexString("0102030405", out, 2), 5u);
    EXPECT_EQ(out[1], 0x02);
    EXPECT_EQ(out[2], 0xEE);
    EXPECT_EQ(TvConvertFromHexString("0102", nullptr, 0), 2u);
}

TEST(Hex, TextToBuffer) {
    unsigned char out[3] = {0, 0, 0};
    EXPECT_TRUE(TvConvertFromHexStringToBuffer("a1B2c3", out, sizeof out));
    EXPECT_EQ(out[0], 0xA1);
    EXPECT_EQ(out[2], 0xC3);
    EXPECT_FALSE(TvConvertFromHexStringToBuffer("a1B", out, sizeof out));
    EXPECT_FALSE(TvConvertFromHexStringToBuffer("a1", nullptr, 1));
    EXPECT_FALSE(TvConvertFromHexStringToBuffer("a1", out, 0));
    EXPECT_TRUE(TvConvertFromHexStringToBuffer("zz", out, sizeof out));  // whatever the count
    EXPECT_TRUE(TvConvertFromHexStringToBuffer("0102030405FF", out, 2));
    EXPECT_EQ(out[2], 0xC3);
}
