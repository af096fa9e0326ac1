#include "core/model/verify.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/features/feature_definitions.h"
#include "core/model/defaults.h"
#include "core/model/feature_of.h"
#include "core/model/member_by_name.h"
#include "core/model/schema_checksum.h"

namespace {

using Values = std::vector<std::pair<std::string, long long>>;

PdCoreDataMember const& VerifyNamed(std::string const& name) {
    PdCoreDataMember const* member = PdFindCoreDataMember(name);
    EXPECT_NE(member, nullptr) << name;
    return member != nullptr ? *member : PdGetCoreDataMembers()[0];
}

long long Default(std::string const& name) {
    return PdGetMemberNumber(PdGetCoreDefaults(), VerifyNamed(name));
}

bool VerifySame(PdCoreData const& a, PdCoreData const& b) {
    return std::memcmp(&a, &b, sizeof(PdCoreData)) == 0;
}

// Verifying a verified record changes nothing and reports it valid.
void ExpectStable(PdCoreData const& verified, std::string const& what) {
    PdCoreData again = verified;
    EXPECT_TRUE(PdVerifyCoreData(again)) << what;
    EXPECT_TRUE(VerifySame(again, verified)) << what;
}

TEST(Verify, DefaultRecordIsValidAndUnchanged) {
    PdCoreData core = PdGetCoreDefaults();
    EXPECT_TRUE(VerifyCoreDataEx(core, nullptr));
    EXPECT_TRUE(VerifySame(core, PdGetCoreDefaults()));
}

TEST(Verify, OtherSchemaIsReplacedWhole) {
    PdCoreData core = PdGetCoreDefaults();
    core.Member<DtNumCopies>().SetVal(5);
    core.SetCoreDataVersion(PdGetCoreDataVersion() ^ 1);
    EXPECT_FALSE(PdVerifyCoreData(core));
    EXPECT_TRUE(VerifySame(core, PdGetCoreDefaults()));

    PdCoreData zero;
    EXPECT_FALSE(PdVerifyCoreData(zero));
    EXPECT_TRUE(VerifySame(zero, PdGetCoreDefaults()));
}

TEST(Verify, SettingsAreCheckedAndRepaired) {
    const long long duplexCount = gc_dfDuplex.optionCount;
    const long long mediaTypeCount = gc_dfMediaTypeTray1.optionCount;
    const long long bindSizeCount = gc_dfPerfectBindPaperSize.optionCount;
    struct Case {
        char const* what;
        Values set;
        bool valid;
        Values after;
    };
    const Case kCases[] = {
        {"enumeration below its count",
         {{"Duplex", duplexCount - 1}},
         true,
         {{"Duplex", duplexCount - 1}}},
        {"enumeration equal to its count",
         {{"Duplex", duplexCount}},
         false,
         {{"Duplex", Default("Duplex")}}},
        {"tray media may hold its invalid value",
         {{"MediaTypeTray1", mediaTypeCount}},
         true,
         {{"MediaTypeTray1", mediaTypeCount}}},
        {"tray media above it",
         {{"MediaTypeTray1", mediaTypeCount + 1}},
         false,
         {{"MediaTypeTray1", Default("MediaTypeTray1")}}},
        {"perfect-bind size may hold its invalid value",
         {{"PerfectBindPaperSize", bindSizeCount}},
         true,
         {{"PerfectBindPaperSize", bindSizeCount}}},
        {"copies 0", {{"NumCopies", 0}}, false, {{"NumCopies", 1}}},
        {"copies 10000", {{"NumCopies", 10000}}, false, {{"NumCopies", 1}}},
        {"copies 9999", {{"NumCopies", 9999}}, true, {{"NumCopies", 9999}}},
        {"signed below its minimum", {{"Gutter", -2600000}}, false, {{"Gutter", 0}}},
        {"signed at its minimum", {{"Gutter", -2500000}}, true, {{"Gutter", -2500000}}},
        {"custom width all ones",
         {{"CustomPageSizeWidth", 0xFFFFFFFF}},
         false,
         {{"CustomPageSizeWidth", 0}}},
        {"form page count all ones",
         {{"JobFormPageCount", 0xFFFFFFFF}},
         true,
         {{"JobFormPageCount", 0xFFFFFFFF}}},
        {"two-byte range above its maximum",
         {{"Zoom", 0xFFFF}},
         false,
         {{"Zoom", Default("Zoom")}}},
        {"tray feed direction is not checked",
         {{"FeedDirTray1", 200}},
         true,
         {{"FeedDirTray1", 200}}},
        {"paper profile size is not checked",
         {{"MainPaperProfileSize", 250}},
         true,
         {{"MainPaperProfileSize", 250}}},
        {"custom page size with both sizes",
         {{"PageSize", 26}, {"CustomPageSizeWidth", 1000000}, {"CustomPageSizeHeight", 2000000}},
         true,
         {{"PageSize", 26}}},
        {"custom page size without a height",
         {{"PageSize", 26}, {"CustomPageSizeWidth", 1000000}, {"CustomPageSizeHeight", 0}},
         false,
         {{"PageSize", Default("PageSize")}}},
        {"page size above custom", {{"PageSize", 27}}, false, {{"PageSize", Default("PageSize")}}},
        {"custom page size whose width is out of range",
         {{"PageSize", 26}, {"CustomPageSizeWidth", 600000001}, {"CustomPageSizeHeight", 2000000}},
         false,
         {{"PageSize", Default("PageSize")}, {"CustomPageSizeWidth", 0}}},
        {"custom target size with both sizes",
         {{"TargetPaperSize", 28},
          {"CustomTargetPaperSizeWidth", 1000000},
          {"CustomTargetPaperSizeHeight", 2000000}},
         true,
         {{"TargetPaperSize", 28}}},
        {"custom target size without sizes",
         {{"TargetPaperSize", 28}},
         false,
         {{"TargetPaperSize", gc_dfTargetPaperSize.defaultOption}}},
        {"custom trim line without a width",
         {{"TrimLineSize", 26}, {"TrimLineCustomPageSizeWidth", 0}},
         false,
         {{"TrimLineSize", Default("TrimLineSize")}}},
        {"custom trim line with both sizes", {{"TrimLineSize", 26}}, true, {{"TrimLineSize", 26}}},
        {"trim line 30 even with both sizes",
         {{"TrimLineSize", 30}},
         false,
         {{"TrimLineSize", Default("TrimLineSize")}}},
        {"two invalid settings",
         {{"NumCopies", 0}, {"Duplex", 250}},
         false,
         {{"NumCopies", 1}, {"Duplex", Default("Duplex")}}},
    };
    for (const auto& c : kCases) {
        PdCoreData core = PdGetCoreDefaults();
        for (auto const& [name, value] : c.set) PdSetMemberNumber(core, VerifyNamed(name), value);
        EXPECT_EQ(PdVerifyCoreData(core), c.valid) << c.what;
        for (auto const& [name, value] : c.after)
            EXPECT_EQ(PdGetMemberNumber(core, VerifyNamed(name)), value) << c.what << ": " << name;
        ExpectStable(core, c.what);
    }
}

TEST(Verify, TextsNeedTheirLastByteZero) {
    PdCoreData core = PdGetCoreDefaults();
    char* department = core.Member<DtAccountTrackDepartmentName>().Data();
    std::memset(department, 'z', VerifyNamed("AccountTrackDepartmentName").size);
    std::memset(core.Member<DtTab1FontName>().Data(), 'y', VerifyNamed("Tab1FontName").size);
    core.Member<DtPageSizeName>().Set("");
    EXPECT_FALSE(PdVerifyCoreData(core));
    EXPECT_STREQ(core.Member<DtAccountTrackDepartmentName>().Val(), "NoName");
    EXPECT_STREQ(core.Member<DtTab1FontName>().Val(), "ArialMT");
    EXPECT_STREQ(core.Member<DtPageSizeName>().Val(), "");
    ExpectStable(core, "texts");

    PdCoreData unterminatedInside = PdGetCoreDefaults();
    const unsigned long size = VerifyNamed("AccountTrackDepartmentName").size;
    std::memset(unterminatedInside.Member<DtAccountTrackDepartmentName>().Data(), 'q', size - 1);
    EXPECT_TRUE(PdVerifyCoreData(unterminatedInside));
}

TEST(Verify, BlocksAreNeverChecked) {
    PdCoreData core = PdGetCoreDefaults();
    for (std::string name :
         {"ChapterPages", "PageSpecificTrays", "PageSpecificForms", "RelayServerSettings"})
        std::memset(PdGetMemberBytes(core, VerifyNamed(name)), 0xAB, VerifyNamed(name).size);
    const PdCoreData before = core;
    EXPECT_TRUE(PdVerifyCoreData(core));
    EXPECT_TRUE(VerifySame(core, before));
}

TEST(Verify, PoliciesOfTheTableNameTheExceptions) {
    struct Case {
        char const* setting;
        PdVerifyPolicy_e verify;
    };
    const Case kCases[] = {
        {"UserAuthenticationServer", PdVerifyPolicy_e::Unchecked},
        {"PerfectBindPaperProfileSize", PdVerifyPolicy_e::Unchecked},
        {"FeedDirMBT", PdVerifyPolicy_e::Unchecked},
        {"Prepend", PdVerifyPolicy_e::Unchecked},
        {"PageSpecificFormsColorMode", PdVerifyPolicy_e::Unchecked},
        {"MediaPrepunchedPITray2", PdVerifyPolicy_e::AllowInvalid},
        {"PerfectBindPaperSize", PdVerifyPolicy_e::AllowInvalid},
        {"PageSize", PdVerifyPolicy_e::PageSize},
        {"PageSpecificForms", PdVerifyPolicy_e::ByStorage},
        {"Duplex", PdVerifyPolicy_e::ByStorage},
    };
    for (Case const& c : kCases)
        EXPECT_EQ(VerifyNamed(c.setting).policy.verify, c.verify) << c.setting;
}

TEST(Verify, UnverifiedSettingsKeepAnyValue) {
    PdCoreData core = PdGetCoreDefaults();
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (member.policy.verify != PdVerifyPolicy_e::Unchecked) continue;
        std::memset(PdGetMemberBytes(core, member), 0xEE, member.size);
    }
    const PdCoreData before = core;
    EXPECT_TRUE(PdVerifyCoreData(core));
    EXPECT_TRUE(VerifySame(core, before));
}

TEST(Verify, SettingsAllowedTheirInvalidValueKeepIt) {
    PdCoreData core = PdGetCoreDefaults();
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (member.policy.verify != PdVerifyPolicy_e::AllowInvalid) continue;
        PdSetMemberNumber(core, member, PdGetFeatureOf(member).AsEnum()->optionCount);
    }
    const PdCoreData before = core;
    EXPECT_TRUE(PdVerifyCoreData(core));
    EXPECT_TRUE(VerifySame(core, before));
}

// Any single setting at all ones, and random records of the current schema: one verification
// always leaves a record that the next verification keeps as it is.
TEST(Verify, VerifiedRecordsStayVerified) {
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        PdCoreData core = PdGetCoreDefaults();
        std::memset(PdGetMemberBytes(core, member), 0xFF, member.size);
        PdVerifyCoreData(core);
        ExpectStable(core, member.name);
    }
    std::mt19937 random(4080);
    for (int round = 0; round < 50; ++round) {
        PdCoreData core;
        auto* bytes = reinterpret_cast<unsigned char*>(&core);
        for (std::size_t i = 0; i < sizeof core; ++i)
            bytes[i] = static_cast<unsigned char>(random() % (round % 2 == 0 ? 256 : 4));
        core.SetCoreDataVersion(PdGetCoreDataVersion());
        PdVerifyCoreData(core);
        ExpectStable(core, "random record " + std::to_string(round));
    }
}

}  // namespace
