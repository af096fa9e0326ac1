#include "core/serial/record_readers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/model/core_data.h"

namespace {

using Bytes = std::vector<unsigned char>;

CoreDataDescriptionEntry Entry(unsigned size, unsigned count, bool isSigned,
                               std::vector<std::string> names = {}, unsigned factor = 0,
                               std::string name = "x") {
    CoreDataDescriptionEntry e;
    e.name = std::move(name);
    e.elementSize = size;
    e.count = count;
    e.offset = 0;
    e.isSigned = isSigned;
    e.factor = factor;
    e.optionNames = std::move(names);
    return e;
}

// The value big-endian in `size` bytes.
Bytes Stored(unsigned long long value, unsigned size) {
    Bytes bytes(size);
    for (unsigned i = 0; i < size; ++i)
        bytes[size - 1 - i] = static_cast<unsigned char>(value >> (8 * i));
    return bytes;
}

// A record of recognisable bytes, so that a write to the wrong place shows.
PdCoreData Patterned() {
    PdCoreData record;
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    for (std::size_t i = 0; i < sizeof record; ++i)
        bytes[i] = static_cast<unsigned char>(i * 7 + 3);
    return record;
}

// Runs the member's reader on a patterned record and checks that no other byte changed.
PdCoreData Read(PdCoreDataMember const& member, Bytes const& data,
                CoreDataDescriptionEntry const& entry) {
    const PdCoreData before = Patterned();
    PdCoreData after = before;
    DecodeCoreDataMember(after, member, data.data(), data.size(), entry);
    const auto* a = reinterpret_cast<unsigned char const*>(&before);
    const auto* b = reinterpret_cast<unsigned char const*>(&after);
    for (std::size_t i = 0; i < sizeof before; ++i) {
        const bool own = i >= member.offset && i < member.offset + member.size;
        EXPECT_TRUE(own || a[i] == b[i]) << member.name << " wrote byte " << i;
    }
    return after;
}

// The member's number after reading, or -1 when the reader left the patterned value.
long long ReadNumber(PdCoreDataMember const& member, Bytes const& data,
                     CoreDataDescriptionEntry const& entry) {
    const PdCoreData after = Read(member, data, entry);
    const long long before = PdGetMemberNumber(Patterned(), member);
    const long long value = PdGetMemberNumber(after, member);
    return value == before ? -1 : value;
}

constexpr long long kUnchanged = -1;

TEST(DecodeCoreDataSingle, CarriesTheValueByOptionNameOrByDistanceFromTheListEnd) {
    struct Case {
        char const* what;
        PdCoreDataMember const& member;
        CoreDataDescriptionEntry entry;
        Bytes data;
        long long expected;
    };
    const Case cases[] = {
        {"legacy stitch name true",
         PdGetCoreDataMember<DtStitch>(),
         Entry(1, 1, false, {"false", "true"}, 0, "stitch"),
         {1},
         1},
        {"legacy stitch name false",
         PdGetCoreDataMember<DtStitch>(),
         Entry(1, 1, false, {"false", "true"}, 0, "stitch"),
         {0},
         0},
        {"name found at another index",
         PdGetCoreDataMember<DtInputSlot>(),
         Entry(1, 1, false, {"mbt", "auto"}),
         {0},
         6},
        {"names compared as identifiers",
         PdGetCoreDataMember<DtInputSlot>(),
         Entry(1, 1, false, {"Tray-1"}),
         {0},
         1},
        {"past the writer's list: 6 + 7 - 5",
         PdGetCoreDataMember<DtInputSlot>(),
         Entry(1, 1, false, {"a", "b", "c", "d", "e"}),
         {6},
         8},
        {"unknown name: 3 + 7 - 5",
         PdGetCoreDataMember<DtInputSlot>(),
         Entry(1, 1, false, {"a", "b", "c", "d", "e"}),
         {3},
         5},
        {"wraps in one byte: 1 + 2 - 4",
         PdGetCoreDataMember<DtDuplex>(),
         Entry(1, 1, false, {"a", "b", "c", "d"}),
         {1},
         255},
        {"wraps in two bytes: 1 + 1 - 4", PdGetCoreDataMember<DtMainPaperProfileIndex>(),
         Entry(2, 1, false, {"a", "b", "c", "d"}), Stored(1, 2), 65534},
        {"no names on either side", PdGetCoreDataMember<DtJobForm>(), Entry(4, 1, false),
         Stored(0x01020304, 4), 0x01020304},
        {"single option none, by name", PdGetCoreDataMember<DtMainPaperProfileIndex>(),
         Entry(2, 1, false, {"none"}), Stored(0, 2), 0},
        {"single option none, 3 + 1 - 1", PdGetCoreDataMember<DtMainPaperProfileIndex>(),
         Entry(2, 1, false, {"none"}), Stored(3, 2), 3},
        {"an empty writer's name matches no option",
         PdGetCoreDataMember<DtDuplex>(),
         Entry(1, 1, false, {"", "true"}),
         {0},
         0},
        {"no names in the entry: index + option count",
         PdGetCoreDataMember<DtDuplex>(),
         Entry(1, 1, false),
         {1},
         3},
        {"element size 4 for one byte", PdGetCoreDataMember<DtDuplex>(),
         Entry(4, 1, false, {"false", "true"}), Stored(1, 4), kUnchanged},
        {"signed flag set",
         PdGetCoreDataMember<DtDuplex>(),
         Entry(1, 1, true, {"false", "true"}),
         {1},
         kUnchanged},
        {"element size 1 for two bytes",
         PdGetCoreDataMember<DtMainPaperProfileIndex>(),
         Entry(1, 1, false, {"none"}),
         {0, 0},
         kUnchanged},
    };
    for (Case const& c : cases)
        EXPECT_EQ(ReadNumber(c.member, c.data, c.entry), c.expected) << c.what;
}

TEST(DecodeCoreDataRange, RescalesTheStoredNumberAndKeepsItsSign) {
    auto const& u32 = PdGetCoreDataMember<DtCustomPageSizeWidth>();  // display divisor 10000
    auto const& u16 = PdGetCoreDataMember<DtZoom>();                 // 1
    auto const& i32 = PdGetCoreDataMember<DtGutter>();               // 10000
    auto const& tenths = PdGetCoreDataMember<DtTab1FontSize>();      // U16, 10
    struct Case {
        char const* what;
        PdCoreDataMember const& member;
        CoreDataDescriptionEntry entry;
        Bytes data;
        long long expected;
    };
    const Case cases[] = {
        {"equal divisors", u32, Entry(4, 1, false, {}, 10000), Stored(123456, 4), 123456},
        {"coarser, rounded down", u32, Entry(4, 1, false, {}, 100000), Stored(1234, 4), 123},
        {"coarser, half rounded up", u32, Entry(4, 1, false, {}, 100000), Stored(1235, 4), 124},
        {"coarser, negative half away from zero", i32, Entry(4, 1, true, {}, 100000),
         Stored(static_cast<unsigned>(-1235), 4), -124},
        {"100 to 10", tenths, Entry(2, 1, false, {}, 100), Stored(12345, 2), 1235},
        {"finer", u32, Entry(4, 1, false, {}, 1000), Stored(12345, 4), 123450},
        {"divisor 0 counts as 1", u32, Entry(4, 1, false), Stored(3, 4), 30000},
        {"16 bits too narrow for the result", tenths, Entry(2, 1, false, {}, 1), Stored(7000, 2),
         kUnchanged},
        {"32 bits too narrow for the result", u32, Entry(4, 1, false, {}, 1), Stored(500000, 4),
         kUnchanged},
        {"int too narrow for the result", i32, Entry(4, 1, true, {}, 1), Stored(300000, 4),
         kUnchanged},
        {"int too narrow for a negative result", i32, Entry(4, 1, true, {}, 1),
         Stored(static_cast<unsigned>(-300000), 4), kUnchanged},
        {"signed entry into u32: 1023", u32, Entry(4, 1, true, {}, 10000), Stored(1023, 4), 1023},
        {"signed entry into u32: 1024", u32, Entry(4, 1, true, {}, 10000), Stored(1024, 4),
         kUnchanged},
        {"signed entry into u32: -1", u32, Entry(4, 1, true, {}, 10000), Stored(0xFFFFFFFF, 4),
         kUnchanged},
        {"signed entry into u16: 255", u16, Entry(2, 1, true, {}, 1), Stored(255, 2), 255},
        {"signed entry into u16: 256", u16, Entry(2, 1, true, {}, 1), Stored(256, 2), kUnchanged},
        {"unsigned entry into int: 5", i32, Entry(4, 1, false, {}, 10000), Stored(5, 4), 5},
        {"unsigned entry into int: 2^31", i32, Entry(4, 1, false, {}, 10000),
         Stored(0x80000000u, 4), kUnchanged},
        {"4 bytes for a 16-bit member", u16, Entry(4, 1, false, {}, 1), Stored(5, 4), kUnchanged},
        {"2 bytes for a 32-bit member", u32, Entry(2, 1, false, {}, 10000), Stored(5, 2),
         kUnchanged},
    };
    for (Case const& c : cases)
        EXPECT_EQ(ReadNumber(c.member, c.data, c.entry), c.expected) << c.what;
}

TEST(DecodeCoreDataRange, IgnoresTheEntryKind) {
    CoreDataDescriptionEntry entry = Entry(4, 1, false, {"a"});
    entry.kind = "S";
    EXPECT_EQ(ReadNumber(PdGetCoreDataMember<DtCustomPageSizeWidth>(), Stored(2, 4), entry), 20000);
}

TEST(DecodeCoreDataReaders, NeedTheEntryInsideTheStoredBytes) {
    auto const& member = PdGetCoreDataMember<DtZoom>();
    struct Case {
        char const* what;
        unsigned size, count, offset;
        std::size_t length;
        bool read;
    };
    const Case cases[] = {
        {"ends at the end", 2, 1, 4, 6, true},
        {"one byte past the end", 2, 1, 5, 6, false},
        {"element size 0", 0, 1, 0, 6, false},
        {"count 0", 2, 0, 0, 6, false},
        {"large count, small data", 2, 0x80000000u, 0, 6, false},
        {"offset near the top", 2, 1, 0xFFFFFFFFu, 6, false},
    };
    for (Case const& c : cases) {
        CoreDataDescriptionEntry entry = Entry(c.size, c.count, false, {}, 1);
        entry.offset = c.offset;
        Bytes data(c.length, 0);
        data[c.length - 1] = 9;
        EXPECT_EQ(ReadNumber(member, data, entry) != kUnchanged, c.read) << c.what;
    }
}

std::string MemberText(PdCoreData const& record, PdCoreDataMember const& member) {
    auto const* bytes = PdGetMemberBytes(record, member);
    return std::string(reinterpret_cast<char const*>(bytes), member.size);
}

TEST(DecodeCoreDataArray, CopiesTextsAndBlocksThatFit) {
    auto const& name = PdGetCoreDataMember<DtPageSizeName>();                 // 128 characters
    auto const& colour = PdGetCoreDataMember<DtCustomMediaColorNameTray1>();  // 21
    auto const& trays = PdGetCoreDataMember<DtPageSpecificTrays>();           // 18,202 bytes
    const std::string twenty = "ABCDEFGHIJKLMNOPQRST";
    struct Case {
        char const* what;
        PdCoreDataMember const& member;
        CoreDataDescriptionEntry entry;
        std::string data;
        std::string expected;  // the member's bytes; empty for unchanged
    };
    const Case cases[] = {
        {"short text, zeros behind", name, Entry(1, 20, true), twenty,
         twenty + std::string(108, '\0')},
        {"text with a zero inside", name, Entry(1, 5, true), std::string("ab\0cd", 5),
         "ab" + std::string(126, '\0')},
        {"full text without zero", colour, Entry(1, 21, true), std::string(21, 'x'),
         std::string(20, 'x') + '\0'},
        {"text longer than the member", colour, Entry(1, 22, true), std::string(22, 'x'), ""},
        {"text entry not signed", colour, Entry(1, 3, false), "abc", ""},
        {"text with element size 2", colour, Entry(2, 3, true), "abcdef", ""},
        {"block of 18,000 bytes", trays, Entry(1, 18000, false), std::string(18000, '\x5A'),
         std::string(18000, '\x5A') + std::string(202, '\0')},
        {"block entry signed", trays, Entry(1, 3, true), "abc", ""},
    };
    for (Case const& c : cases) {
        const Bytes data(c.data.begin(), c.data.end());
        const PdCoreData after = Read(c.member, data, c.entry);
        const std::string expected =
            c.expected.empty() ? MemberText(Patterned(), c.member) : c.expected;
        EXPECT_EQ(MemberText(after, c.member), expected) << c.what;
    }
}

TEST(DecodeCoreDataReaders, TypedFormsReadTheirOwnSetting) {
    PdCoreData record;
    DecodeCoreDataSingle<DtDuplex>(record, Bytes{1}.data(), 1,
                                   Entry(1, 1, false, {"false", "true"}));
    DecodeCoreDataRange<DtZoom>(record, Stored(150, 2).data(), 2, Entry(2, 1, false, {}, 1));
    DecodeCoreDataArray<DtFileName>(record, Bytes{'a', 'b'}.data(), 2, Entry(1, 2, true));
    EXPECT_EQ(record.Member<DtDuplex>().Enum(), PdDuplex_e::kTrue);
    EXPECT_EQ(record.Member<DtZoom>().Val(), 150);
    EXPECT_STREQ(record.Member<DtFileName>().Val(), "ab");
}

}  // namespace
