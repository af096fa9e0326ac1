#include "core/model/byte_stream.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

enum Toggle_e : unsigned char { Off = 0, On = 1 };

TEST(ByteStream, NumbersAreBigEndianAndNeverWrittenPastTheEnd) {
    unsigned char buffer[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    unsigned long position = 0;
    EXPECT_TRUE(PdWriteToByteStream<unsigned short>(0x1234, buffer, 4, position));
    EXPECT_EQ(position, 2u);
    EXPECT_FALSE(PdWriteToByteStream<int>(-1, buffer, 4, position));
    EXPECT_EQ(position, 6u);
    EXPECT_EQ(std::vector<unsigned char>(buffer, buffer + 4),
              (std::vector<unsigned char>{0x12, 0x34, 0xEE, 0xEE}));

    position = 0;
    EXPECT_TRUE(PdWriteToByteStream<int>(-2, buffer, 4, position));
    EXPECT_EQ(std::vector<unsigned char>(buffer, buffer + 4),
              (std::vector<unsigned char>{0xFF, 0xFF, 0xFF, 0xFE}));
    position = 0;
    EXPECT_EQ(PdReadFromByteStream<int>(buffer, 4, position, 0), -2);
    position = 0;
    EXPECT_EQ(PdReadFromByteStream<unsigned int>(buffer, 4, position, 0u), 0xFFFFFFFEu);
}

TEST(ByteStream, ReadsThatDoNotFitGiveTheDefault) {
    const unsigned char buffer[4] = {1, 2, 3, 4};
    struct Case {
        unsigned long start;
        unsigned short expected;
        unsigned long end;
    };
    const Case cases[] = {{0, 0x0102, 2}, {2, 0x0304, 4}, {3, 77, 5}, {4, 77, 6}, {100, 77, 102}};
    for (const auto& c : cases) {
        unsigned long position = c.start;
        EXPECT_EQ(PdReadFromByteStream<unsigned short>(buffer, 4, position, 77), c.expected)
            << c.start;
        EXPECT_EQ(position, c.end) << c.start;
    }
}

TEST(ByteStream, OneByteValuesAndEnumerations) {
    unsigned char buffer[3] = {};
    unsigned long position = 0;
    EXPECT_TRUE(PdWriteToByteStream('A', buffer, 3, position));
    EXPECT_TRUE(PdWriteToByteStream<unsigned char>(0xC8, buffer, 3, position));
    EXPECT_TRUE(PdWriteToByteStream(On, buffer, 3, position));
    EXPECT_EQ(std::vector<unsigned char>(buffer, buffer + 3),
              (std::vector<unsigned char>{'A', 0xC8, 1}));
    position = 2;
    EXPECT_EQ(PdReadFromByteStream(buffer, 3, position, Off), On);
    EXPECT_EQ(PdReadFromByteStream(buffer, 3, position, Off), Off);
}

TEST(ByteStream, NullBufferMeasures) {
    unsigned long position = 0;
    EXPECT_TRUE(PdWriteToByteStream(std::string("ab"), nullptr, 3, position));
    EXPECT_EQ(position, 3u);
    position = 0;
    EXPECT_FALSE(PdWriteToByteStream(std::string("ab"), nullptr, 2, position));
    EXPECT_EQ(position, 3u);
    position = 0;
    PdWriteToByteStream<unsigned int>(1, nullptr, 0, position);
    PdWriteToByteStream<unsigned short>(1, nullptr, 0, position);
    EXPECT_EQ(position, 6u);
}

TEST(ByteStream, Texts) {
    unsigned char buffer[6] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    unsigned long position = 0;
    EXPECT_TRUE(PdWriteToByteStream(std::string("ab"), buffer, 6, position));
    EXPECT_TRUE(PdWriteToByteStream(std::string(), buffer, 6, position));
    EXPECT_EQ(position, 4u);
    EXPECT_EQ(std::vector<unsigned char>(buffer, buffer + 6),
              (std::vector<unsigned char>{'a', 'b', 0, 0, 0xEE, 0xEE}));

    struct Case {
        std::vector<unsigned char> bytes;
        std::string expected;
        unsigned long end;
    };
    const Case cases[] = {
        {{'a', 'b', 0}, "ab", 3},
        {{'a', 'b'}, "default", 2},
        {{0, 'x'}, "", 1},
        {{}, "default", 0},
    };
    for (const auto& c : cases) {
        position = 0;
        EXPECT_EQ(
            PdReadFromByteStream<std::string>(c.bytes.data(), c.bytes.size(), position, "default"),
            c.expected);
        EXPECT_EQ(position, c.end);
    }
}

TEST(ByteStream, UsedBits) {
    struct Case {
        unsigned short n;
        unsigned long bits;
    };
    const Case cases[] = {{0, 0},   {1, 0},   {2, 1},      {3, 2},      {4, 2},     {5, 3},
                          {256, 8}, {257, 9}, {32768, 15}, {32769, 16}, {65535, 16}};
    for (const auto& c : cases) EXPECT_EQ(GetUsedBits<unsigned short>(c.n), c.bits) << c.n;
}

}  // namespace
