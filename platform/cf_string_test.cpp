#include "platform/cf_string.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

CFStringRef Make(const char* text) {
    return CFStringCreateWithCString(kCFAllocatorDefault, text, kCFStringEncodingUTF8);
}

}  // namespace

TEST(CfString, RefusesMalformedUtf8) {
    struct Case {
        const char* bytes;
        bool accepted;
        CFIndex utf16Length;
    } const kCases[] = {
        {"", true, 0},
        {"abc", true, 3},
        {"\xC3\xA9", true, 1},
        {"\xE2\x82\xAC", true, 1},
        {"\xF0\x9F\x98\x80", true, 2},  // a surrogate pair
        {"A\xC3"
         "A",
         false, 0},
        {"\xC0\x80", false, 0},          // overlong
        {"\xED\xA0\x80", false, 0},      // surrogate
        {"\xF4\x90\x80\x80", false, 0},  // above U+10FFFF
        {"\xFF", false, 0},
        {"\xE2\x82", false, 0},  // cut short
    };
    for (const auto& c : kCases) {
        CFStringRef s = Make(c.bytes);
        EXPECT_EQ(s != nullptr, c.accepted) << c.bytes;
        EXPECT_EQ(CFStringGetLength(s), c.utf16Length);
        CFRelease(s);
    }
    EXPECT_EQ(CFStringCreateWithCString(kCFAllocatorDefault, nullptr, kCFStringEncodingUTF8),
              nullptr);
    EXPECT_EQ(CFStringCreateWithCString(kCFAllocatorDefault, "a", 0), nullptr);
}

TEST(CfString, GetCStringNeedsRoomForTheTerminator) {
    CFStringRef s = Make("\xC3\xA9t\xC3\xA9");
    const CFIndex max =
        CFStringGetMaximumSizeForEncoding(CFStringGetLength(s), kCFStringEncodingUTF8);
    EXPECT_EQ(max, 9);
    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_FALSE(CFStringGetCString(s, buffer, 5, kCFStringEncodingUTF8));
    EXPECT_EQ(buffer[0], 'x');
    EXPECT_TRUE(CFStringGetCString(s, buffer, 6, kCFStringEncodingUTF8));
    EXPECT_STREQ(buffer, "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(CFStringGetMaximumSizeForEncoding(-1, kCFStringEncodingUTF8), kCFNotFound);
    CFRelease(s);
}

TEST(CfString, RetainReleaseAndEquality) {
    CFStringRef a = Make("Metric");
    CFStringRef b = Make("Metric");
    EXPECT_NE(a, b);
    EXPECT_TRUE(CFEqual(a, b));
    EXPECT_EQ(CFHash(a), CFHash(b));
    EXPECT_EQ(CFGetTypeID(a), CFStringGetTypeID());
    EXPECT_EQ(CFRetain(a), a);
    EXPECT_EQ(CFGetRetainCount(a), 2);
    CFRelease(a);
    EXPECT_EQ(CFGetRetainCount(a), 1);
    CFRelease(a);
    CFRelease(b);
    CFRelease(nullptr);
    EXPECT_TRUE(CFEqual(nullptr, nullptr));
    EXPECT_FALSE(CFEqual(CFSTR("a"), nullptr));
}

TEST(CfString, Compare) {
    struct Case {
        const char* a;
        const char* b;
        CFStringCompareFlags options;
        CFComparisonResult expected;
    } const kCases[] = {
        {"Metric", "Metric", 0, kCFCompareEqualTo},
        {"metric", "Metric", 0, kCFCompareGreaterThan},
        {"metric", "Metric", kCFCompareCaseInsensitive, kCFCompareEqualTo},
        {"Metri", "Metric", 0, kCFCompareLessThan},
        {"", "a", 0, kCFCompareLessThan},
        // UTF-16 order puts a surrogate pair before U+FF01.
        {"\xF0\x9F\x98\x80", "\xEF\xBC\x81", 0, kCFCompareLessThan},
    };
    for (const auto& c : kCases) {
        CFStringRef a = Make(c.a);
        CFStringRef b = Make(c.b);
        EXPECT_EQ(CFStringCompare(a, b, c.options), c.expected) << c.a << " / " << c.b;
        CFRelease(a);
        CFRelease(b);
    }
}

TEST(CfString, ConstantsAreSharedAndNeverFreed) {
    CFStringRef a = CFSTR("Metric");
    EXPECT_EQ(a, CFSTR("Metric"));
    CFRelease(a);
    CFRelease(a);
    EXPECT_EQ(CFStringGetLength(CFSTR("Metric")), 6);
    EXPECT_EQ(CFStringGetLength(CFSTR("")), 0);
}
