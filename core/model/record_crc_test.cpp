/*
 * Checks the record CRC at three levels: the lookup table, the block and single-byte forms of
 * crc32, and the feeders that turn integers, names and setting definitions into bytes. A feeder is
 * tested by running the block form over a hand-written byte list and comparing the two results.
 * Since that comparison cannot show an error in crc32 itself, literal values pin the table and the
 * nine-digit results.
 */
#include "core/model/record_crc.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The CRC of exactly these bytes from a start value, for comparing with a feeder.
unsigned Block(std::vector<unsigned char> const& bytes, unsigned start = 0xFFFFFFFF) {
    unsigned crc = start;
    // An empty vector may return a null data(), so the call is skipped and the start value comes
    // back unchanged.
    if (!bytes.empty()) crc32(crc, bytes.data(), bytes.size());
    return crc;
}

// Entry 128 is the reflected polynomial itself: seven right shifts bring 0x80 down to 1, and the
// eighth drops that bit and XORs in 0xEDB88320.
TEST(RecordCrc, TableIsTheStandardReflectedTable) {
    EXPECT_EQ(pCRCtable[0], 0u);
    EXPECT_EQ(pCRCtable[1], 0x77073096u);
    EXPECT_EQ(pCRCtable[128], 0xEDB88320u);
    EXPECT_EQ(pCRCtable[255], 0x2D02EF8Du);
}

// Start 0 must give 0xCBF43926, the well-known CRC-32 check value, which means crc32 inverts the
// register on entry and again on return. Start 0xFFFFFFFF therefore begins with a zero register.
TEST(RecordCrc, CheckValuesOfTheNineDigits) {
    const unsigned char digits[] = "123456789";
    struct Case {
        unsigned start;
        unsigned expected;
    };
    for (const Case& c : {Case{0, 0xCBF43926u}, Case{0xFFFFFFFF, 0xD202D277u}}) {
        unsigned block = c.start;
        crc32(block, digits, 9);
        EXPECT_EQ(block, c.expected);
        unsigned single = c.start;
        // Nine calls equal one block call because the inversion that ends one call is undone at
        // the start of the next.
        for (int i = 0; i < 9; ++i) crc32(single, static_cast<char>(digits[i]));
        EXPECT_EQ(single, c.expected);
        unsigned bytes = c.start;
        PdCalcCrcBytes(bytes, "123456789", 9);
        EXPECT_EQ(bytes, c.expected);
    }
}

TEST(RecordCrc, EveryRemainderOfTheUnrolledLoopMatchesSingleSteps) {
    std::vector<unsigned char> data(37);
    // The odd factor keeps the 37 bytes distinct, so bytes taken in the wrong order show up; at i
    // = 7 the sum 270 wraps to 14.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<unsigned char>(i * 37 + 11);
    for (unsigned long length = 1; length <= data.size(); ++length) {
        unsigned block = 0xFFFFFFFF;
        crc32(block, data.data(), length);
        unsigned single = 0xFFFFFFFF;
        for (unsigned long i = 0; i < length; ++i) crc32(single, data[i]);
        EXPECT_EQ(block, single) << length;
    }
}

// PdCalcCrcHtoN picks the width from the value: 65535 still goes in as two bytes, 65536 as the
// four bytes 0, 1, 0, 0. With crc32ex the template argument decides, so the same 7 becomes one
// zero and 7 for a ushort, but seven zeros and 7 for an unsigned long long.
TEST(RecordCrc, IntegersAreFedBigEndianAtTheirWidth) {
    struct Case {
        char const* name;
        unsigned fed;
        std::vector<unsigned char> bytes;
    };
    auto feed = [](auto f) {
        unsigned crc = 0xFFFFFFFF;
        f(crc);
        return crc;
    };
    const Case cases[] = {
        {"HtoN 27116", feed([](unsigned& c) { PdCalcCrcHtoN(c, 27116); }), {0x69, 0xEC}},
        {"HtoN 65535", feed([](unsigned& c) { PdCalcCrcHtoN(c, 65535); }), {0xFF, 0xFF}},
        {"HtoN 65536", feed([](unsigned& c) { PdCalcCrcHtoN(c, 65536); }), {0, 1, 0, 0}},
        {"HtoN 0", feed([](unsigned& c) { PdCalcCrcHtoN(c, 0); }), {0, 0}},
        {"crc32<unsigned>",
         feed([](unsigned& c) { crc32(c, 0x12345678u); }),
         {0x12, 0x34, 0x56, 0x78}},
        {"crc32 64-bit wide",
         feed([](unsigned& c) { crc32(c, static_cast<unsigned long long>(0x100000000ull)); }),
         {0, 0, 0, 1, 0, 0, 0, 0}},
        {"crc32ex ushort", feed([](unsigned& c) { crc32ex<unsigned short>(c, 7); }), {0, 7}},
        {"crc32ex uint", feed([](unsigned& c) { crc32ex<unsigned int>(c, 7); }), {0, 0, 0, 7}},
        {"crc32ex ull",
         feed([](unsigned& c) { crc32ex<unsigned long long>(c, 7); }),
         {0, 0, 0, 0, 0, 0, 0, 7}},
        {"crc32ex uchar", feed([](unsigned& c) { crc32ex<unsigned char>(c, 0xAB); }), {0xAB}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.fed, Block(c.bytes)) << c.name;
}

// Letters are lowered, digits and underscores stay, and other characters vanish, so "ABC" and "a-b
// c" give the same CRC. The closing zero is fed even when no character is left.
TEST(RecordCrc, LowerCaseFeedsTheIdentifierAndAZero) {
    struct Case {
        char const* text;
        std::vector<unsigned char> bytes;
    };
    const Case cases[] = {
        {"ABC", {'a', 'b', 'c', 0}},
        {"a-b c", {'a', 'b', 'c', 0}},
        {"abc", {'a', 'b', 'c', 0}},
        {"Page_Size2", {'p', 'a', 'g', 'e', '_', 's', 'i', 'z', 'e', '2', 0}},
        {"-- !", {0}},
        {"", {0}},
    };
    for (const auto& c : cases) {
        unsigned crc = 0xFFFFFFFF;
        PdCalcCrcLowerCase(crc, c.text);
        EXPECT_EQ(crc, Block(c.bytes)) << c.text;
    }
    unsigned abc = 0xFFFFFFFF;
    PdCalcCrcLowerCase(abc, "ABC");
    EXPECT_EQ(abc, 0x79E648B3u);

    // Null text differs from empty text: it feeds nothing, not even the closing zero.
    unsigned unchanged = 0x12345678;
    PdCalcCrcLowerCase(unchanged, nullptr);
    PdCalcCrcBytes(unchanged, nullptr, 3);
    PdCalcCrcBytes(unchanged, "abc", 0);
    EXPECT_EQ(unchanged, 0x12345678u);
}

}  // namespace

namespace {

TEST(RecordCrc, DefinitionsFeedTheirShapeOnly) {
    PdEnumFeature none;
    unsigned crc = 0xFFFFFFFF;
    PdCalcCrcHtoN(crc, none);
    EXPECT_EQ(crc, Block({0, 0}));

    PdEnumFeature two;
    // The count goes in as 3 although only two names follow it, so a nameless option still changes
    // the CRC.
    two.optionCount = 3;
    two.options[0].name = "Off";
    two.options[1].name = nullptr;  // adds nothing
    two.options[2].name = "Two-Up";
    crc = 0xFFFFFFFF;
    PdCalcCrcHtoN(crc, two);
    EXPECT_EQ(crc, Block({0, 3, 'o', 'f', 'f', 0, 't', 'w', 'o', 'u', 'p', 0}));

    PdRangeFeature<int> length;
    // Only the unit factor is fed, 10000 as 0x27 0x10; the limits, and the default value further
    // down, leave no trace.
    length.unitFactor = 10000;
    length.minimum = -5;
    length.maximum = 99;
    crc = 0xFFFFFFFF;
    PdCalcCrcHtoN(crc, length);
    EXPECT_EQ(crc, Block({0x27, 0x10}));

    PdRangeFeature<unsigned int> count;
    count.unitFactor = 1;
    count.defaultValue = 7;
    crc = 0xFFFFFFFF;
    PdCalcCrcHtoN(crc, count);
    EXPECT_EQ(crc, Block({0, 1}));

    crc = 0x5A5A5A5A;
    PdCalcCrcHtoN(crc, PdStringFeature{});
    EXPECT_EQ(crc, 0x5A5A5A5Au);
}

}  // namespace
