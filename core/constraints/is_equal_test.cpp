/*
 * Pins down how a setting is compared with a value: when the installed options are needed, how
 * wide a comparand is cut, in which byte order numbers are held and how a text is matched through
 * its option number. The PdIsEqual tests put one value into a record or options object and ask for
 * both matches and mismatches. The last two tests work on plain values and need no record.
 */
#include "core/constraints/is_equal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <list>

namespace {

// The local options hold 4, yet with a null pointer each number from 0 to 8 is refused, 4
// included. Reading an absent option as zero would show up at v = 0.
TEST(PdIsEqual, InstalledOptionNeedsOptions) {
    PdCoreData core;
    PdInstallableOptions options;
    options.Member<DtPunchUnit>().SetVal(4);
    for (unsigned v = 0; v < 9; ++v) EXPECT_FALSE((PdIsEqual<DtPunchUnit>(core, nullptr, v)));
    EXPECT_TRUE((PdIsEqual<DtPunchUnit>(core, &options, PdPunchUnit_e::kCV_PK10_4H)));
    EXPECT_FALSE((PdIsEqual<DtPunchUnit>(core, &options, PdPunchUnit_e::kCV_PK10_2H4H)));
}

// 0x104 is 260; cut to one byte it leaves 4, the number stored, so the last comparison matches.
TEST(PdIsEqual, RecordSettingsIgnoreOptions) {
    PdCoreData core;
    core.Member<DtStaple>().SetVal(4);
    EXPECT_TRUE((PdIsEqual<DtStaple>(core, nullptr, PdStaple_e::k2Staples)));
    EXPECT_FALSE((PdIsEqual<DtStaple>(core, nullptr, PdStaple_e::k1Staple)));
    // Only the low byte counts for a one-byte setting.
    EXPECT_TRUE((PdIsEqual<DtStaple>(core, nullptr, 0x104u)));
}

TEST(PdIsEqual, NumbersCompareInTheirStoredOrder) {
    PdCoreData core;
    core.Member<DtZoom>().SetVal(100);
    unsigned char const* bytes = reinterpret_cast<unsigned char const*>(&core.Member<DtZoom>());
    EXPECT_EQ(bytes[0], 0x00);
    EXPECT_EQ(bytes[1], 0x64);
    EXPECT_TRUE((PdIsEqual<DtZoom>(core, nullptr, 100)));
    // 25600 is 0x6400, which a little-endian host would read from the stored bytes 00 64. A
    // comparison that forgot the byte order would match here.
    EXPECT_FALSE((PdIsEqual<DtZoom>(core, nullptr, 25600)));
    // A 16-bit comparand keeps its low 16 bits.
    EXPECT_TRUE((PdIsEqual<DtZoom>(core, nullptr, 0x10064)));

    core.Member<DtGutter>().SetVal(-5);
    EXPECT_TRUE((PdIsEqual<DtGutter>(core, nullptr, -5)));
    EXPECT_FALSE((PdIsEqual<DtGutter>(core, nullptr, 5)));

    // The two bytes differ, so 0x0201 catches a swap that 0x0101 would hide.
    core.Member<DtMainPaperProfileIndex>().SetVal(0x0102);
    EXPECT_TRUE((PdIsEqual<DtMainPaperProfileIndex>(core, nullptr, 0x0102u)));
    EXPECT_FALSE((PdIsEqual<DtMainPaperProfileIndex>(core, nullptr, 0x0201u)));
}

TEST(PdIsEqual, TextByOptionNumber) {
    struct Case {
        char const* stored;
        unsigned long option;
        bool expected;
    };
    // Option 0 is matched by OFF and option 1 by DEVICE. An empty text and the number 1000 are
    // plain mismatches, not errors.
    const Case cases[] = {
        {"DEVICE", 1, true}, {"OFF", 1, false},    {"", 1, false},
        {"OFF", 0, true},    {"DEVICE", 2, false}, {"DEVICE", 1000, false},
    };
    for (auto const& c : cases) {
        PdCoreData core;
        core.Member<DtColorConfigurationPresets>().SetVal(c.stored);
        EXPECT_EQ((PdIsEqual<DtColorConfigurationPresets>(core, nullptr, c.option)), c.expected)
            << c.stored << " " << c.option;
    }
}

TEST(PdIsEqual, UnterminatedTextEqualsNothing) {
    PdCoreData core;
    auto& member = core.Member<DtColorConfigurationPresets>();
    // Fills the storage directly with seven letters and no terminator, so even the same seven
    // letters must not match.
    std::memset(member.Data(), 'A', 7);
    EXPECT_FALSE((PdIsEqual<DtColorConfigurationPresets>(member, "AAAAAAA")));
    EXPECT_FALSE(
        (PdIsEqual<DtColorConfigurationPresets>(member, static_cast<char const*>(nullptr))));
}

enum TestPunch_e : unsigned int { TestNone = 0, TestTwoHoles = 2, TestThreeHoles = 3 };

TEST(Contains, FindsWidenedBytesAndEnumerators) {
    const std::list<TestPunch_e> empty;
    const std::list<TestPunch_e> punches = {TestNone, TestTwoHoles};
    EXPECT_FALSE(contains(empty, static_cast<unsigned char>(0)));
    EXPECT_TRUE(contains(punches, static_cast<unsigned char>(2)));
    EXPECT_FALSE(contains(punches, static_cast<unsigned char>(3)));
    EXPECT_TRUE(contains(punches, TestNone));
    EXPECT_FALSE(contains(punches, TestThreeHoles));
}

TEST(PdIsPaperProfileWithNoPageSize, NeedsProfileCustomSizeAndNoDimensions) {
    struct Case {
        unsigned short number;
        unsigned char size;
        unsigned width, height;
        bool expected;
    };
    // The first row meets all the conditions; each later row breaks one of them.
    const Case cases[] = {
        {5, 26, 0, 0, true},       {0, 26, 0, 0, false}, {5, 26, 210000, 0, false},
        {5, 26, 0, 297000, false}, {5, 3, 0, 0, false},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(PdIsPaperProfileWithNoPageSize(c.number, c.size, c.width, c.height), c.expected)
            << c.number << " " << int(c.size) << " " << c.width << " " << c.height;
    }
}

}  // namespace
