#include "util/mac_address.h"

#include <gtest/gtest.h>

namespace {

TEST(MacAddress, ParsesTheAcceptedForms) {
    struct Case {
        const char* text;
        TvMacAddress expected;
    };
    const Case kCases[] = {
        {"00-1a-2B-3c-4D-5e", {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}},
        {"001A2B3C4D5E", {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}},
        {"0:1:2:3:4:5", {0, 1, 2, 3, 4, 5}},
        {"00:1A-2B:3C-4D:5E", {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}},
        {"1A2B3C4D5E6F", {0x1A, 0x2B, 0x3C, 0x4D, 0x5E, 0x6F}},
        {"ABC", {0, 0, 0, 0, 0x0A, 0xBC}},
        {"FFFFFFFFFFFF", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : kCases) {
        TvMacAddress mac{9, 9, 9, 9, 9, 9};
        TvParseMacAddress(c.text, mac);
        EXPECT_EQ(mac, c.expected) << c.text;
    }
}

TEST(MacAddress, RefusesEverythingElseWithAllZero) {
    const char* const kCases[] = {
        "",
        "00:1A:2B:3C:4D",        // five groups
        "00:1A:2B:3C:4D:5E:",    // trailing separator
        "00:1A:2B:3C:4D:5E:6F",  // seven groups
        "00:1A::3C:4D:5E",       // empty group
        "100:1A:2B:3C:4D:5E",    // a group above 255
        "1000000000000",         // 2^48
        "00:1A:2B:3C:4D:5G",     // not hexadecimal
        "0x1A2B3C",              // not hexadecimal either
        " 001A2B3C4D5E",         // blank
        // Long enough to wrap a 64-bit number round to a small one.
        "100000000000000001A2B3C4D5E",
        "00:1A:2B:3C:4D:0000000000000000005E",
    };
    for (const char* text : kCases) {
        TvMacAddress mac{9, 9, 9, 9, 9, 9};
        TvParseMacAddress(text, mac);
        EXPECT_EQ(mac, TvMacAddress{}) << text;
        EXPECT_FALSE(TvIsMacAddressSet(mac)) << text;
    }
}

TEST(MacAddress, FormatsUpperCaseWithColons) {
    EXPECT_EQ(TvMacAddressToString({0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}), "00:1A:2B:3C:4D:5E");
    EXPECT_EQ(TvMacAddressToString({}), "00:00:00:00:00:00");
    EXPECT_EQ(TvMacAddressToString({0xFF, 0xEE, 0x0D, 0xC0, 0x0B, 0xA0}), "FF:EE:0D:C0:0B:A0");
}

TEST(MacAddress, IsSetWhenAnyByteIsNotZero) {
    EXPECT_FALSE(TvIsMacAddressSet({}));
    EXPECT_TRUE(TvIsMacAddressSet({0, 0, 0, 0, 0, 1}));
    EXPECT_TRUE(TvIsMacAddressSet({0x80, 0, 0, 0, 0, 0}));
}

TEST(MacAddress, Power) {
    EXPECT_EQ(TvPower(7, 0), 1UL);
    EXPECT_EQ(TvPower(7, 1), 7UL);
    EXPECT_EQ(TvPower(256, 6), 281474976710656UL);
    EXPECT_EQ(TvPower(0, 0), 1UL);
}

}  // namespace
