#include "util/base64.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

struct Decoded {
    bool ok;
    std::string bytes;
};

Decoded DecodeUnlimited(const std::string& text) {
    std::vector<unsigned char> out(text.size() + 4, 0xEE);
    size_t written = 99;
    const bool ok = TvBase64Decode(text, out.data(), out.size(), &written);
    return {ok, std::string(out.data(), out.data() + written)};
}

}  // namespace

TEST(Base64, Encode) {
    struct Case {
        std::string bytes;
        const char* text;
    } const kCases[] = {
        {"", ""},
        {"a", "YQ=="},
        {"ab", "YWI="},
        {"abc", "YWJj"},
        {"abcd", "YWJjZA=="},
        {std::string("\0\xFF\xFE", 3), "AP/+"},
        {"\xFB\xEF\xBE", "++++"},
        {"\xFF\xFF\xFF", "////"},
    };
    for (const auto& c : kCases) EXPECT_EQ(TvBase64Encode(c.bytes), c.text);
    const unsigned char one = 0x41;
    EXPECT_EQ(TvBase64Encode(&one, 1), "QQ==");
    EXPECT_EQ(TvBase64Encode(nullptr, 0), "");
}

TEST(Base64, Decode) {
    struct Case {
        const char* text;
        bool ok;
        std::string bytes;
    } const kCases[] = {
        {"", true, ""},
        {"YWJj", true, "abc"},
        {"QQ==", true, "A"},
        {"QUI=", true, "AB"},
        {"YWJj\n", true, "abc"},  // trailing junk is removed first
        {"YWJjZA==\r\n", true, "abcd"},
        {"YWJj\nYWJj", true, "abcabc"},  // junk inside is skipped
        {"YW Jj YW\tJj", true, "abcabc"},
        {"YW\xC3\xA9Jj", true, "abc"},  // bytes of 0x80 and above are junk
        {"YW\xFFJ\x80j", true, "abc"},
        {"YW=Jj", true, "abc"},  // "=" inside the text is skipped
        {"YWJ", false, ""},      // one to three characters
        {"Y", false, ""},
        {"YWJjZA", false, "abc"},  // last group incomplete: stored, then failed
        {"====", false, ""},
        {"\n\n\n\n", true, ""},  // nothing left after removing the junk
    };
    for (const auto& c : kCases) {
        const Decoded d = DecodeUnlimited(c.text);
        EXPECT_EQ(d.ok, c.ok) << c.text;
        EXPECT_EQ(d.bytes, c.bytes) << c.text;
    }
}

TEST(Base64, MeasureFirstThenDecode) {
    const std::string text = TvBase64Encode("0123456789abcdefg");
    size_t measured = 0;
    EXPECT_TRUE(TvBase64Decode(text, nullptr, 5, &measured));  // size ignored without output
    EXPECT_EQ(measured, 17u);
    std::vector<unsigned char> out(measured);
    size_t written = 0;
    EXPECT_TRUE(TvBase64Decode(text, out.data(), out.size(), &written));
    EXPECT_EQ(written, 17u);
    EXPECT_EQ(std::memcmp(out.data(), "0123456789abcdefg", 17), 0);
    EXPECT_TRUE(TvBase64Decode(text, nullptr, 0, nullptr));
}

TEST(Base64, OutputBeyondTheSizeIsDroppedAndNotCounted) {
    unsigned char out[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    size_t written = 99;
    EXPECT_TRUE(TvBase64Decode("YWJj", out, 2, &written));
    EXPECT_EQ(written, 2u);
    EXPECT_EQ(out[0], 'a');
    EXPECT_EQ(out[1], 'b');
    EXPECT_EQ(out[2], 0xEE);
    written = 99;
    EXPECT_TRUE(TvBase64Decode("YWJjZGVm", out, 4, &written));  // cut inside the second group
    EXPECT_EQ(written, 4u);
    EXPECT_EQ(std::memcmp(out, "abcd", 4), 0);
    written = 99;
    EXPECT_FALSE(TvBase64Decode("YWJ", out, 4, &written));
    EXPECT_EQ(written, 0u);
}

TEST(Base64, DecodeToString) {
    std::string result = "unchanged";
    EXPECT_TRUE(TvBase64Decode("YWJj", result));
    EXPECT_EQ(result, "abc");
    EXPECT_TRUE(TvBase64Decode(TvBase64Encode(std::string("ab\0cd", 5)), result));
    EXPECT_EQ(result, "ab");  // only the bytes before the NUL
    EXPECT_TRUE(TvBase64Decode("", result));
    EXPECT_EQ(result, "");
    result = "unchanged";
    EXPECT_FALSE(TvBase64Decode("YWJjZA", result));
    EXPECT_FALSE(TvBase64Decode("YW", result));
    EXPECT_EQ(result, "unchanged");
}

TEST(Base64, RoundTripsEveryByteValueAndLength) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(255 - i));
    for (size_t length : {1u, 2u, 3u, 4u, 255u, 256u}) {
        const std::string part = bytes.substr(0, length);
        const std::string text = TvBase64Encode(part);
        EXPECT_EQ(text.size(), (length + 2) / 3 * 4);
        EXPECT_EQ(text.find('\n'), std::string::npos);
        const Decoded d = DecodeUnlimited(text);
        EXPECT_TRUE(d.ok);
        EXPECT_EQ(d.bytes, part);
    }
}
