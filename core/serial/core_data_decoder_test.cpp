/*
 * Tests decoding through descriptions written by this build and by hand. The hand-written ones
 * pair a small byte buffer with a text naming offsets in it, which makes it possible to imitate
 * other layouts and broken headers. Settings outside the description serve as sentinels: they are
 * given a value beforehand and must still have it afterwards. The return value, the count of
 * settings and the record's version are checked separately, since a rejected description can still
 * change the version.
 */
#include "core/serial/core_data_decoder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/model/core_data_members.h"
#include "core/model/feature_of.h"
#include "core/model/schema_checksum.h"
#include "core/model/setting_values.h"
#include "core/serial/core_data_description.h"
#include "util/base64.h"
#include "util/hex.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A description text as it travels: Base64 with its zero byte.
std::string Described(std::string const& text) {
    // The extra byte is the terminating zero of c_str(), where the decoder ends its text.
    return TvBase64Encode(reinterpret_cast<unsigned char const*>(text.c_str()), text.size() + 1);
}

std::string OwnChecksum() { return TvConvertToHexString(PdGetCoreDataVersion()); }

// Lets a record serve as the stored data and be compared byte by byte.
unsigned char const* Raw(PdCoreData const& record) {
    return reinterpret_cast<unsigned char const*>(&record);
}

// Every setting away from zero: enumerations also past their option lists, numbers at both signs,
// texts and blocks filled.
PdCoreData VariedRecord() {
    PdCoreData record;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        unsigned char* bytes = PdGetMemberBytes(record, member);
        switch (member.storage) {
            case PdStorage_e::E8:
            case PdStorage_e::E16:
            case PdStorage_e::E32: {
                PdEnumFeature const* feature = PdGetFeatureOf(member).AsEnum();
                const unsigned options = feature != nullptr ? feature->optionCount : 0;
                // Yields values from 0 to options + 1, so some members get one of two numbers
                // beyond their list. With no enumeration feature the result is 0 or 1.
                PdSetMemberNumber(record, member, member.index % (options + 2));
                break;
            }
            case PdStorage_e::U16:
            case PdStorage_e::U32:
                PdSetMemberNumber(record, member, 1000 + member.index);
                break;
            case PdStorage_e::I32:
                // The cast comes before the negation and subtraction, which would otherwise wrap
                // around in an unsigned type.
                PdSetMemberNumber(record, member, -1000 - static_cast<long long>(member.index));
                break;
            case PdStorage_e::T:
                // The size limit cuts long names to fit the member and keeps the terminating zero.
                std::snprintf(reinterpret_cast<char*>(bytes), member.count, "text %s", member.name);
                break;
            case PdStorage_e::B:
                // The pattern depends on the member's index, so blocks that were swapped would
                // show up as different.
                for (unsigned long i = 0; i < member.count; ++i)
                    bytes[i] = static_cast<unsigned char>(i * 13 + member.index);
                break;
        }
    }
    return record;
}

TEST(DecodeCoreDataWithDescription, ReadsARecordOfThisBuildBackUnchanged) {
    PdCoreData source = VariedRecord();
    source.SetCoreDataVersion(PdGetCoreDataVersion());
    PdCoreData target;
    // Not part of the member table, so the decoder must leave it alone; it is checked to be still
    // 3 afterwards.
    target.GetFavoriteSettingsData().m_nIndex = 3;
    const PdDescribedDecodeResult result = DecodeCoreDataWithDescriptionEx(
        target, Raw(source), sizeof source, GetCoreDataDescription());
    EXPECT_FALSE(result.bMustVerify);
    // The number of members in the table; it has to follow when settings are added or removed.
    EXPECT_EQ(result.nSettingsFound, 451u);
    EXPECT_EQ(target.CoreDataVersion(), PdGetCoreDataVersion());
    EXPECT_EQ(target.GetFavoriteSettingsData().m_nIndex, 3);
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        EXPECT_EQ(std::memcmp(PdGetMemberBytes(source, member), PdGetMemberBytes(target, member),
                              member.size),
                  0)
            << member.name;
}

TEST(DecodeCoreDataWithDescription, ReadsARecordOfAnotherLayoutSettingBySetting) {
    // An older build: other offsets and order, the old stitch options, lengths in tenths of a
    // micrometre's thousand, a shorter page-size name, a setting this build lacks.
    const std::string text =
        "1 1234ABCD 40 inputslot:1:1:0:0:S:mbt:tray1:auto stitch:1:1:1:0:S:false:true "
        "zoom:2:1:2:0:R:1 gutter:4:1:4:1:R:1000 pagesizename:1:10:8:1:A "
        "removedsetting:4:1:18:0:R:1 ";
    // As long as the header's record size of 40, the largest value the header check accepts here.
    Bytes data(40, 0);
    data[0] = 1;                                                     // tray1
    data[1] = 1;                                                     // "true", now "2Positions"
    // Zoom takes two bytes from offset 2, high byte first, so 0 and 150 read as 150.
    data[3] = 150;                                                   // 150 %
    // Four bytes with the high one first make -100. At 1000 per millimetre that is -0.1 mm, which
    // this build stores as -1000.
    data[4] = 0xFF, data[5] = 0xFF, data[6] = 0xFF, data[7] = 0x9C;  // -100 at 1000 a mm
    std::memcpy(&data[8], "Custom 1\0\0", 10);
    PdCoreData record;
    // Collate has no entry in the text, so the value set here has to survive.
    record.Member<DtCollate>().SetVal(1);
    const PdDescribedDecodeResult result =
        DecodeCoreDataWithDescriptionEx(record, data.data(), data.size(), Described(text));
    EXPECT_TRUE(result.bMustVerify);
    // The text has six entries, but removedsetting matches no member and is not counted.
    EXPECT_EQ(result.nSettingsFound, 5u);
    EXPECT_EQ(record.Member<DtInputSlot>().Enum(), PdInputSlot_e::kTray1);
    EXPECT_EQ(record.Member<DtStitch>().Enum(), PdStitch_e::k2Positions);
    EXPECT_EQ(record.Member<DtZoom>().Val(), 150);
    EXPECT_EQ(record.Member<DtGutter>().Val(), -1000);
    EXPECT_STREQ(record.Member<DtPageSizeName>().Val(), "Custom 1");
    EXPECT_EQ(record.Member<DtCollate>().Enum(), PdCollate_e::kGroup);
}

TEST(DecodeCoreDataWithDescription, LeavesTheRecordUntouchedWithoutDataOrDescription) {
    // Valid on its own, so the first two cases can fail only because of the data.
    const std::string valid = Described("1 " + OwnChecksum() + " 1 duplex:1:1:0:0:S:false:true ");
    const Bytes one = {1};
    struct Case {
        char const* what;
        unsigned char const* data;
        unsigned long length;
        std::string description;
    };
    const Case cases[] = {
        {"null data", nullptr, 1, valid},
        {"length 0", one.data(), 0, valid},
        {"empty description", one.data(), 1, ""},
        {"description decoding to nothing", one.data(), 1, "===="},
        {"description starting with a zero byte", one.data(), 1,
         TvBase64Encode(std::string("\0a", 2))},
    };
    for (Case const& c : cases) {
        PdCoreData record = VariedRecord();
        const PdCoreData before = record;
        EXPECT_TRUE(DecodeCoreDataWithDescription(record, c.data, c.length, c.description))
            << c.what;
        // Compares the whole record, version included, which shows that these exits come before
        // the version is set.
        EXPECT_EQ(std::memcmp(Raw(record), Raw(before), sizeof record), 0) << c.what;
    }
}

TEST(DecodeCoreDataWithDescription, ReadsOnlyThroughAWhollyValidDescription) {
    const std::string own = OwnChecksum();
    const std::string duplex = "duplex:1:1:0:0:S:false:true ";
    struct Case {
        char const* what;
        std::string text;
        bool mustVerify;
        long long duplexValue;  // 0 when nothing was read
    };
    // Most texts differ from a working one in a single point. In the malformed zoom cases the
    // duplex entry before it is fine, yet 0 is expected, because one bad entry blocks all reading.
    const Case cases[] = {
        {"own checksum", "1 " + own + " 27116 " + duplex, false, 1},
        {"checksum with 0x", "1 0x" + own + " 27116 " + duplex, false, 1},
        {"other checksum", "1 0 27116 " + duplex, true, 1},
        {"format 2", "2 " + own + " 27116 " + duplex, true, 0},
        {"record size above the data", "1 " + own + " 27117 " + duplex, true, 0},
        {"record size not a number", "1 " + own + " size " + duplex, true, 0},
        {"header alone", "1 " + own + " 27116 ", true, 0},
        {"small record size, entry behind it", "1 " + own + " 100 duplex:1:1:200:0:S:false:true ",
         false, 1},
        {"an entry of five fields", "1 " + own + " 27116 " + duplex + "zoom:2:1:352:0 ", true, 0},
        {"divisor 0", "1 " + own + " 27116 " + duplex + "zoom:2:1:352:0:R:0 ", true, 0},
        {"eight fields after R", "1 " + own + " 27116 " + duplex + "zoom:2:1:352:0:R:1:1 ", true,
         0},
        {"a field after A", "1 " + own + " 27116 " + duplex + "filename:1:253:1:1:A:x ", true, 0},
        {"two blanks", "1 " + own + " 27116  " + duplex, true, 0},
        {"name in capitals", "1 " + own + " 27116 Duplex:1:1:0:0:S:false:true ", false, 0},
        {"other kind letter: index + option count", "1 " + own + " 27116 duplex:1:1:0:0:X:a:b ",
         false, 3},
        {"first of two entries", "1 " + own + " 27116 duplex:1:1:1:0:S:false:true " + duplex, false,
         0},
        {"unknown setting ignored", "1 " + own + " 27116 nosuchsetting:1:1:0:0:S " + duplex, false,
         1},
    };
    // Only offsets 0 and 200 hold a 1. Offset 200 lies behind the stated record size of 100 in one
    // case and is still read, since the real data length covers it.
    Bytes data(27116, 0);
    data[0] = 1;
    data[200] = 1;
    for (Case const& c : cases) {
        PdCoreData record;
        // A sentinel: no case may change the zoom, not even those whose zoom entry is malformed.
        record.Member<DtZoom>().SetVal(77);
        EXPECT_EQ(
            DecodeCoreDataWithDescription(record, data.data(), data.size(), Described(c.text)),
            c.mustVerify)
            << c.what;
        // Goes through the number conversion because one case expects 3, which lies beyond the two
        // options of the entry.
        EXPECT_EQ(record.Member<DtDuplex>().Enum(), PdValueOfNumber<DtDuplex>(c.duplexValue))
            << c.what;
        // Holds for the rejected texts as well, since the version is set before the header check.
        EXPECT_EQ(record.CoreDataVersion(), PdGetCoreDataVersion()) << c.what;
        EXPECT_EQ(record.Member<DtZoom>().Val(), 77) << c.what;
    }
}

TEST(DecodeCoreDataWithDescription, CountsNoSettingWhenTheDescriptionIsUnusable) {
    const Bytes data(10, 1);
    PdCoreData record;
    // The entry stops after five fields and has no kind letter, so the parser rejects it.
    EXPECT_EQ(DecodeCoreDataWithDescriptionEx(record, data.data(), data.size(),
                                              Described("1 0 10 duplex:1:1:0:0 "))
                  .nSettingsFound,
              0u);
    // Well formed this time, but the name belongs to no setting, so the count stays 0 for a
    // different reason.
    EXPECT_EQ(DecodeCoreDataWithDescriptionEx(record, data.data(), data.size(),
                                              Described("1 0 10 nosuchsetting:1:1:0:0:S "))
                  .nSettingsFound,
              0u);
}

}  // namespace
