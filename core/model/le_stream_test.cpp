/*
 * Pins the exact bytes that the writer produces, the round trip through the reader, and the
 * lasting failure after a short read.
 */
#include "core/model/le_stream.h"

#include <gtest/gtest.h>

TEST(LeStream, WritesTheDataStreamBytes) {
    PdLeWriter writer;
    writer.Write8(0x1a);
    writer.Write16(0x0102);
    writer.Write32(268);
    writer.WriteString("\xc3\xa9t\xc3\xa9");
    writer.WriteString("");
    // 268 is 0x010c, hence 0c 01 00 00. The accented text counts 5 bytes for its 3 characters, and
    // the empty text is just a zero count. The length, 1 + 2 + 4 + 9 + 4 = 20, is given because
    // the literal holds zero bytes.
    EXPECT_EQ(writer.Bytes(), std::string("\x1a\x02\x01\x0c\x01\x00\x00"
                                          "\x05\x00\x00\x00\xc3\xa9t\xc3\xa9"
                                          "\x00\x00\x00\x00",
                                          20));
}

TEST(LeStream, ReadsBackWhatWasWritten) {
    PdLeWriter writer;
    writer.Write16(65535);
    writer.WriteString("name");
    writer.Write32(0xfedcba98);
    PdLeReader reader(writer.Bytes());
    EXPECT_EQ(reader.Read16(), 65535);
    EXPECT_EQ(reader.ReadString(), "name");
    EXPECT_EQ(reader.Read32(), 0xfedcba98u);
    EXPECT_TRUE(reader.IsOk());
    EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(LeStream, AReadPastTheEndFailsTheStreamForGood) {
    struct Case {
        std::string bytes;
        char const* why;
    };
    Case const cases[] = {
        {std::string("\x01\x00\x00", 3), "a number cut short"},
        {std::string("\x05\x00\x00\x00"
                     "abc",
                     7),
         "a text shorter than its count"},
        {std::string("\xff\xff\xff\xff"
                     "abc",
                     7),
         "a count near 4 GiB"},
    };
    for (Case const& c : cases) {
        PdLeReader reader(c.bytes);
        EXPECT_EQ(reader.ReadString(), "") << c.why;
        EXPECT_FALSE(reader.IsOk()) << c.why;
        // Three bytes are still unread in each case, so the 0 comes from the remembered failure
        // and not from an exhausted stream.
        EXPECT_EQ(reader.Read8(), 0) << c.why;
        EXPECT_FALSE(reader.IsOk()) << c.why;
    }
}
