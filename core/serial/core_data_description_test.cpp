#include "core/serial/core_data_description.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/model/schema_checksum.h"
#include "core/serial/description_entry.h"
#include "util/base64.h"
#include "util/hex.h"

namespace {

// The description's bytes, its terminating zero byte included.
std::string DecodedDescription() {
    const std::string base64 = GetCoreDataDescription();
    std::string bytes(base64.size(), '\0');
    size_t written = 0;
    EXPECT_TRUE(TvBase64Decode(base64, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(),
                               &written));
    bytes.resize(written);
    return bytes;
}

std::string DescriptionText() {
    std::string bytes = DecodedDescription();
    bytes.pop_back();
    return bytes;
}

std::vector<std::string> Entries() {
    std::vector<std::string> tokens = SplitAtAnyOf(DescriptionText(), " ");
    tokens.erase(tokens.begin(), tokens.begin() + 3);
    return tokens;
}

TEST(GetCoreDataDescription, IsBlankSeparatedTokensEndedByOneZeroByte) {
    const std::string bytes = DecodedDescription();
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), std::string(" \0", 2));
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\0'), 1);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), ' '), 454);
    EXPECT_TRUE(
        std::all_of(bytes.begin(), bytes.end() - 1, [](char c) { return c >= ' ' && c <= '~'; }));

    const std::string hex = TvConvertToHexString(PdGetCoreDataVersion());
    EXPECT_EQ(bytes.substr(0, 2 + hex.size() + 7), "1 " + hex + " 27116 ");
    // 23,524 characters with an eight-digit checksum, two fewer per leading zero byte.
    const std::size_t text = bytes.size() - 1;
    EXPECT_EQ(text, 23524u - (8 - hex.size()));
    const std::string base64 = GetCoreDataDescription();
    EXPECT_EQ(base64.size(), 4 * ((text + 1 + 2) / 3));
    EXPECT_EQ(base64, GetCoreDataDescription());
}

TEST(GetCoreDataDescription, WritesEachEntryFromItsMemberAndDefinition) {
    const std::vector<std::string> entries = Entries();
    ASSERT_EQ(entries.size(), 451u);
    const char* const expected[] = {
        "orientation:1:1:147:0:S:port:land",
        "duplex:1:1:187:0:S:false:true",
        "mainpaperprofileindex:2:1:149:0:S:none",
        "mainpaperprofilefeeddir:1:1:151:0:S",
        "jobform:4:1:22661:0:S",
        "custompagesizewidth:4:1:10:0:R:10000",
        "zoom:2:1:352:0:R:1",
        "tab1fontsize:2:1:19385:0:R:10",
        "gutter:4:1:190:1:R:10000",
        "pagesizename:1:128:19:1:A",
        "rgbsourceprofile:1:125:21616:1:A",
        "colorconfigurationpresets:1:7:21233:1:A",
        "pagespecifictrays:1:18202:1039:0:A",
        "inputslot:1:1:148:0:S:auto:tray1:tray2:tray3:tray4:tray5:mbt",
    };
    for (char const* entry : expected)
        EXPECT_NE(std::find(entries.begin(), entries.end(), entry), entries.end()) << entry;
    EXPECT_EQ(entries.back(), "coredataloadedfrompdui:1:1:27115:0:S:false:true");
    EXPECT_TRUE(entries.front().starts_with("pagesize:1:1:9:0:S:"));
    EXPECT_EQ(SplitAtAnyOf(entries.front(), ":").size(), 6u + 26u);
}

TEST(GetCoreDataDescription, EntriesCoverTheRecordWithoutGapInEveryKind) {
    std::vector<CoreDataDescriptionEntry> parsed;
    bool ok = true;
    const CoreDataDescriptionEntryParser parser(&parsed, &ok);
    for (std::string const& entry : Entries()) parser(entry);
    ASSERT_TRUE(ok);
    ASSERT_EQ(parsed.size(), 451u);

    unsigned long next = 9;
    std::map<std::string, int> kinds;
    std::map<unsigned, int> divisors;
    int bareS = 0;
    for (CoreDataDescriptionEntry const& e : parsed) {
        EXPECT_EQ(e.offset, next) << e.name;
        next = e.offset + e.elementSize * e.count;
        ++kinds[e.kind];
        if (e.kind == "R") ++divisors[e.factor];
        if (e.kind == "S" && e.optionNames.empty()) ++bareS;
        EXPECT_EQ(e.kind == "A" ? e.elementSize : e.count, 1u) << e.name;
        EXPECT_FALSE(e.kind == "S" && e.isSigned) << e.name;
        EXPECT_TRUE(e.name != "pagespecifictrays" || next == 19241u);
    }
    EXPECT_EQ(next, 27116u);
    EXPECT_EQ(kinds, (std::map<std::string, int>{{"A", 55}, {"R", 78}, {"S", 318}}));
    EXPECT_EQ(divisors, (std::map<unsigned, int>{{1, 22}, {10, 5}, {10000, 51}}));
    EXPECT_EQ(bareS, 76);
    const int signedTexts = static_cast<int>(std::count_if(
        parsed.begin(), parsed.end(), [](auto const& e) { return e.kind == "A" && e.isSigned; }));
    const int signedNumbers = static_cast<int>(std::count_if(
        parsed.begin(), parsed.end(), [](auto const& e) { return e.kind == "R" && e.isSigned; }));
    EXPECT_EQ(signedTexts, 51);
    EXPECT_EQ(signedNumbers, 14);
}

}  // namespace
