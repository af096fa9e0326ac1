#include "util/utf8_converter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::wstring Wide(const TvUtf8Converter& c) { return static_cast<const wchar_t*>(c); }

std::wstring Decode(const char* text) {
    const size_t n = TvUtf8Converter::DecodeFromUtf8(nullptr, text, 0);
    std::wstring out(n, L'#');
    EXPECT_EQ(TvUtf8Converter::DecodeFromUtf8(out.data(), text, n), n) << text;
    EXPECT_EQ(out[n - 1], L'\0');
    out.resize(n - 1);
    return out;
}

std::string Encode(const std::wstring& text) {
    const size_t n = TvUtf8Converter::EncodeToUtf8(nullptr, text.c_str(), 0);
    std::string out(n, '#');
    EXPECT_EQ(TvUtf8Converter::EncodeToUtf8(out.data(), text.c_str(), n), n);
    EXPECT_EQ(out[n - 1], '\0');
    out.resize(n - 1);
    return out;
}

}  // namespace

TEST(Utf8Converter, DecodeFromUtf8) {
    struct Case {
        const char* bytes;
        std::wstring wide;
    } const kCases[] = {
        {"", L""},
        {"abc", L"abc"},
        {"\xC3\xA9", L"\u00E9"},
        {"\xE2\x82\xAC", L"\u20AC"},
        {"\xF0\x9F\x98\x80", std::wstring(1, static_cast<wchar_t>(0x1F600))},
        {"\xF4\x8F\xBF\xBF", std::wstring(1, static_cast<wchar_t>(0x10FFFF))},
        {"\xED\xA0\x80", std::wstring(1, static_cast<wchar_t>(0xD800))},  // kept as it is
        {"A\xC3"
         "A",
         L"A?A"},                  // stops at the byte that failed
        {"\xC0\x80", L"??"},       // overlong NUL
        {"\xE0\x80\xAF", L"???"},  // overlong "/"
        {"\x80\xBF", L"??"},       // continuation without a lead
        {"\xE2\x82", L"??"},       // cut short by the end
        {"\xFF", L"?"},
        {"\xFE\x80", L"??"},
        // Above U+10FFFF: one "?" per byte, also where the value needs more than 32 bits.
        {"\xF4\x90\x80\x80", L"????"},
        {"\xF8\x88\x80\x80\x80", L"?????"},
        {"\xFC\x84\x80\x80\x80\x80", L"??????"},
        {"\xFE\x83\xBF\xBF\xBF\xBF\xBF", L"???????"},
        {"\xFF\x80\x80\x80\x80\x80\x80\x80", L"????????"},
        {"\xFF\xBF\xBF\xBF\xBF\xBF\xBF\xBF", L"????????"},
    };
    for (const auto& c : kCases) EXPECT_EQ(Decode(c.bytes), c.wide) << c.bytes;
}

TEST(Utf8Converter, DecodeCapacity) {
    EXPECT_EQ(TvUtf8Converter::DecodeFromUtf8(nullptr, "", 0), 1u);
    wchar_t out[4] = {L'#', L'#', L'#', L'#'};
    EXPECT_EQ(TvUtf8Converter::DecodeFromUtf8(out, "abc", 1), 1u);
    EXPECT_EQ(out[0], L'\0');
    EXPECT_EQ(out[1], L'#');
    EXPECT_EQ(TvUtf8Converter::DecodeFromUtf8(out, "abc", 3), 3u);
    EXPECT_EQ(std::wstring(out), L"ab");
    EXPECT_EQ(TvUtf8Converter::DecodeFromUtf8(out, "\xC0\x80\xC0", 3), 3u);
    EXPECT_EQ(std::wstring(out), L"??");
    EXPECT_EQ(TvUtf8Converter::DecodeFromUtf8(nullptr, nullptr, 0), 0u);
    EXPECT_EQ(TvUtf8Converter::DecodeFromUtf8(out, "abc", 0), 0u);
    EXPECT_EQ(TvUtf8Converter::DecodeFromUtf8(nullptr, "abc", 4), 0u);
}

TEST(Utf8Converter, EncodeToUtf8) {
    struct Case {
        std::wstring wide;
        const char* bytes;
    } const kCases[] = {
        {L"", ""},
        {L"a\u00E9\u20AC", "a\xC3\xA9\xE2\x82\xAC"},
        {std::wstring(1, static_cast<wchar_t>(0x10FFFF)), "\xF4\x8F\xBF\xBF"},
        {std::wstring(1, static_cast<wchar_t>(0x110000)), "?"},
        {std::wstring(1, static_cast<wchar_t>(0x80000041)), "A"},  // the top bit is cleared
        {std::wstring(1, static_cast<wchar_t>(0xDC00)), "\xED\xB0\x80"},
    };
    for (const auto& c : kCases) EXPECT_EQ(Encode(c.wide), c.bytes);

    char out[4] = {'#', '#', '#', '#'};
    EXPECT_EQ(TvUtf8Converter::EncodeToUtf8(out, L"\u20AC", 3), 1u);
    EXPECT_EQ(out[0], '\0');
    EXPECT_EQ(TvUtf8Converter::EncodeToUtf8(out, L"\u20AC", 4), 4u);
    EXPECT_EQ(std::string(out), "\xE2\x82\xAC");
    EXPECT_EQ(TvUtf8Converter::EncodeToUtf8(out, L"ab\u20AC", 4), 3u);
    EXPECT_EQ(std::string(out), "ab");
    EXPECT_EQ(TvUtf8Converter::EncodeToUtf8(out, nullptr, 4), 0u);
    EXPECT_EQ(TvUtf8Converter::EncodeToUtf8(nullptr, L"a", 4), 0u);
}

TEST(Utf8Converter, ThreeFormsFromUtf8) {
    TvUtf8Converter c("\xC3\xA9");
    EXPECT_TRUE(c.IsValid());
    EXPECT_EQ(Wide(c), L"\u00E9");
    EXPECT_STREQ(c.c_str(), "\xC3\xA9");
    CFStringRef expected =
        CFStringCreateWithCString(kCFAllocatorDefault, "\xC3\xA9", kCFStringEncodingUTF8);
    EXPECT_EQ(CFStringCompare(c, expected, 0), kCFCompareEqualTo);
    EXPECT_EQ(CFStringGetLength(c), 1);
    CFRelease(expected);
}

TEST(Utf8Converter, InvalidBytesKeptInUtf8AndMarkedInWide) {
    TvUtf8Converter c(
        std::string("A\xC3"
                    "A"));
    EXPECT_TRUE(c.IsValid());
    EXPECT_EQ(Wide(c), L"A?A");
    EXPECT_STREQ(static_cast<const char*>(c),
                 "A\xC3"
                 "A");
    EXPECT_EQ(static_cast<CFStringRef>(c), CFSTR(""));
    EXPECT_EQ(Wide(TvUtf8Converter("\xC0\x80")), L"??");
}

TEST(Utf8Converter, FromWideAndFromCfString) {
    const wchar_t tooHigh[] = {static_cast<wchar_t>(0x110000), 0};
    TvUtf8Converter high(tooHigh);
    EXPECT_STREQ(high.c_str(), "?");

    TvUtf8Converter euro(L"5 \u20AC");
    EXPECT_STREQ(euro.c_str(), "5 \xE2\x82\xAC");
    TvUtf8Converter back(static_cast<CFStringRef>(euro));
    EXPECT_EQ(Wide(back), L"5 \u20AC");
    EXPECT_TRUE(CFEqual(static_cast<CFStringRef>(back), static_cast<CFStringRef>(euro)));
    EXPECT_NE(static_cast<CFStringRef>(back), static_cast<CFStringRef>(euro));
}

TEST(Utf8Converter, EmptyConverters) {
    const auto expectEmpty = [](const TvUtf8Converter& c) {
        EXPECT_FALSE(c.IsValid());
        EXPECT_STREQ(c.c_str(), "");
        EXPECT_EQ(Wide(c), L"");
        EXPECT_EQ(static_cast<CFStringRef>(c), CFSTR(""));
    };
    const CFStringRef none = nullptr;
    expectEmpty(TvUtf8Converter());
    expectEmpty(TvUtf8Converter(none));
    expectEmpty(TvUtf8Converter(static_cast<const char*>(nullptr)));
    expectEmpty(TvUtf8Converter(static_cast<const wchar_t*>(nullptr)));
    EXPECT_TRUE(TvUtf8Converter("").IsValid());
}

TEST(Utf8Converter, RefillAndAssignRelease) {
    TvUtf8Converter c("first");
    CFStringRef first =
        CFRetain(static_cast<CFStringRef>(c)) ? static_cast<CFStringRef>(c) : nullptr;
    ASSERT_EQ(CFGetRetainCount(first), 2);
    c.MakeBoth("second");
    EXPECT_EQ(CFGetRetainCount(first), 1);  // released exactly once
    CFRelease(first);

    TvUtf8Converter other(L"x\u00E9");
    c = other;
    EXPECT_STREQ(c.c_str(), "x\xC3\xA9");
    const TvUtf8Converter& self = c;
    c = self;
    EXPECT_STREQ(c.c_str(), "x\xC3\xA9");
    c = TvUtf8Converter();
    EXPECT_FALSE(c.IsValid());
    EXPECT_STREQ(c.c_str(), "");
}
