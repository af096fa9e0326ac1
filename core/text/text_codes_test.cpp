/*
 * Pins the exact line written for enumerated, numeric and array settings, given the raw bytes of
 * their field. LineOf does the work: it finds the member by name, fills the start of its field in
 * a fresh record and formats it, and the table tests compare the result with the whole line. The
 * last two tests call the option lookup and the templates directly, since these need a made-up
 * feature or a typed setting.
 */
#include "core/text/text_codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/model/core_data.h"
#include "core/model/member_by_name.h"

namespace {

// Spelled out again rather than taken from kEnumIndexPrefix, so that a change to the prefix, which
// would alter the written text, fails here.
const std::string kCodesPrefix = ".#*_\"//";

// The line of setting `name` in a zero record whose field starts with `bytes`.
std::string LineOf(std::string const& name, std::vector<unsigned char> const& bytes) {
    PdCoreData record;
    PdCoreDataMember const* member = PdFindCoreDataMember(name);
    EXPECT_NE(member, nullptr) << name;
    // EXPECT_NE does not stop the function, and ASSERT_NE cannot be used in one that returns a
    // value, so the null case leaves by hand.
    if (member == nullptr) return {};
    // Copies without a length check, so the bytes must not outnumber those of the field; fewer
    // leave zeros behind them.
    std::copy(bytes.begin(), bytes.end(), PdGetMemberBytes(record, *member));
    return ConvertToTextCode(name, record, *member);
}

struct Case {
    char const* name;
    std::vector<unsigned char> bytes;
    std::string line;
};

TEST(TextCodes, EnumeratedSettings) {
    // Bytes are big-endian: {1, 2} is 1 * 256 + 2 = 258, and {0, 1, 0x11, 0x70} is 65536 + 4464 =
    // 70000. Some pairs stand on either side of the last named option, such as 26 and 27 for
    // ScreenFreqCyan.
    const Case cases[] = {
        {"Orientation", {0}, "Orientation=Port\n"},
        {"Orientation", {1}, "Orientation=Land\n"},
        {"Orientation", {2}, "Orientation=" + kCodesPrefix + "2\n"},
        {"Orientation", {255}, "Orientation=" + kCodesPrefix + "255\n"},
        {"PageSize", {1}, "PageSize=A4\n"},
        {"Staple", {1}, "Staple=1StapleLeft\n"},
        {"Stitch", {1}, "Stitch=2Positions\n"},
        {"FeedDirTray1", {0}, "FeedDirTray1=" + kCodesPrefix + "0\n"},
        {"MainPaperProfileIndex", {0, 0}, "MainPaperProfileIndex=None\n"},
        {"MainPaperProfileIndex", {0, 1}, "MainPaperProfileIndex=" + kCodesPrefix + "1\n"},
        {"MainPaperProfileIndex", {1, 2}, "MainPaperProfileIndex=" + kCodesPrefix + "258\n"},
        {"MainPaperProfileIndex",
         {0xFF, 0xFF},
         "MainPaperProfileIndex=" + kCodesPrefix + "65535\n"},
        {"PerfectBindDuplex", {1}, "PerfectBindDuplex=True\n"},
        {"PerfectBindDuplex", {2}, "PerfectBindDuplex=" + kCodesPrefix + "2\n"},
        {"PerfectBindPaperProfileIndex",
         {1, 0x2C},
         "PerfectBindPaperProfileIndex=" + kCodesPrefix + "300\n"},
        {"JobForm", {0, 1, 0x11, 0x70}, "JobForm=" + kCodesPrefix + "70000\n"},
        {"JobForm", {0xFF, 0xFF, 0xFF, 0xFF}, "JobForm=" + kCodesPrefix + "4294967295\n"},
        {"JobForm", {0, 0, 0, 3}, "JobForm=" + kCodesPrefix + "3\n"},
        {"Append", {0, 0, 0, 0}, "Append=" + kCodesPrefix + "0\n"},
        {"ScreenFreqCyan", {26}, "ScreenFreqCyan=300\n"},
        {"ScreenFreqCyan", {27}, "ScreenFreqCyan=" + kCodesPrefix + "27\n"},
        {"CoreDataLoadedFromPdUi", {1}, "CoreDataLoadedFromPdUi=True\n"},
    };
    for (Case const& c : cases) EXPECT_EQ(LineOf(c.name, c.bytes), c.line) << c.name;
}

TEST(TextCodes, NumericSettingsReadBigEndian) {
    // Gutter is signed, so a set top bit makes it negative; four bytes of FF give
    // CustomPageSizeWidth its largest value instead.
    const Case cases[] = {
        {"Gutter", {0xFF, 0xFF, 0xFF, 0xFF}, "Gutter=-1\n"},
        {"Gutter", {0x80, 0, 0, 0}, "Gutter=-2147483648\n"},
        {"Gutter", {0x7F, 0xFF, 0xFF, 0xFF}, "Gutter=2147483647\n"},
        {"TrimLineWidth", {0, 0, 0, 0}, "TrimLineWidth=0\n"},
        {"CustomPageSizeWidth", {0, 0, 1, 0x2C}, "CustomPageSizeWidth=300\n"},
        {"CustomPageSizeWidth", {0xFF, 0xFF, 0xFF, 0xFF}, "CustomPageSizeWidth=4294967295\n"},
        {"NumCopies", {0xFF, 0xFF}, "NumCopies=65535\n"},
        {"NumCopies", {0, 0}, "NumCopies=0\n"},
    };
    for (Case const& c : cases) EXPECT_EQ(LineOf(c.name, c.bytes), c.line) << c.name;
}

TEST(TextCodes, ArraysWriteEveryByteOfTheField) {
    // Eighteen digits are a field of 9 bytes, and the 244 of ChapterPages one of 122. Bytes after
    // a NUL are written as well, as 410042 shows.
    const Case cases[] = {
        {"AccountTrackDepartmentName",
         {'A', 'B'},
         "AccountTrackDepartmentName=414200000000000000\n"},
        {"AccountTrackDepartmentName",
         {'a', 'b', 'c'},
         "AccountTrackDepartmentName=616263000000000000\n"},
        {"AccountTrackDepartmentName",
         {'A', 0, 'B'},
         "AccountTrackDepartmentName=410042000000000000\n"},
        {"WaitModeSecurePrintId", {0xE9, 0xAB}, "WaitModeSecurePrintId=E9AB00000000000000\n"},
        {"ColorConfigurationPresets", {}, "ColorConfigurationPresets=00000000000000\n"},
        {"ChapterPages", {1, 2}, "ChapterPages=0102" + std::string(240, '0') + "\n"},
    };
    for (Case const& c : cases) EXPECT_EQ(LineOf(c.name, c.bytes), c.line) << c.name;
}

TEST(TextCodes, LargestFieldGivesTwoDigitsPerByte) {
    // 18202 bytes at two digits each.
    EXPECT_EQ(LineOf("PageSpecificTrays", {}),
              "PageSpecificTrays=" + std::string(36404, '0') + "\n");
}

TEST(TextCodes, OptionWithoutNameOrBeyondCountTakesTheIndexForm) {
    // Value-initialised, so option 1 keeps a null name, unlike option 2 with its empty one.
    PdEnumFeature feature{};
    feature.optionCount = 3;
    feature.options[0].name = "Off";
    feature.options[2].name = "";
    EXPECT_EQ(GetTextCode4Enums(feature, 0), "Off");
    EXPECT_EQ(GetTextCode4Enums(feature, 1), kCodesPrefix + "1");
    EXPECT_EQ(GetTextCode4Enums(feature, 2), "");
    EXPECT_EQ(GetTextCode4Enums(feature, 3), kCodesPrefix + "3");
    EXPECT_EQ(GetTextCode4Enums(feature, 4294967295UL), kCodesPrefix + "4294967295");
}

TEST(TextCodes, TypedFormattersNameTheirSetting) {
    PdCoreData record;
    record.Member<DtPageSize>().SetVal(1);
    record.Member<DtNumCopies>().SetVal(3);
    EXPECT_EQ(ConvertToTextCodeSingle<DtPageSize>("PageSize", record), "PageSize=A4\n");
    EXPECT_EQ(ConvertToTextCodeRange<DtNumCopies>("NumCopies", record), "NumCopies=3\n");
    // The name is the caller's and is not checked against the setting, so X is written as given.
    EXPECT_EQ(ConvertToTextCodeArray<DtColorConfigurationPresets>("X", record),
              "X=00000000000000\n");
}

}  // namespace
