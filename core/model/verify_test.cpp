#include "core/model/verify.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/features/feature_definitions.h"
#include "core/model/custom_target_paper_size.h"
#include "core/model/defaults.h"
#include "core/model/feature_of.h"
#include "core/model/member_by_name.h"
#include "core/model/schema_checksum.h"
#include "core/model/testing/case_value.h"
#include "core/model/testing/value_text.h"

namespace {

using Values = std::vector<PdCaseValue>;

PdCoreDataMember const& VerifyNamed(std::string const& name) {
    PdCoreDataMember const* member = PdFindCoreDataMember(name);
    EXPECT_NE(member, nullptr) << name;
    return member != nullptr ? *member : PdGetCoreDataMembers()[0];
}

// Setting Dt at its value in the defaults.
template <typename Dt>
PdCaseValue DefaultOf() {
    return PdV<Dt>(
        PdValueOfNumber<Dt>(PdGetMemberNumber(PdGetCoreDefaults(), PdGetCoreDataMember<Dt>())));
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
         {PdV<DtDuplex>(PdValueOfNumber<DtDuplex>(duplexCount - 1))},
         true,
         {PdV<DtDuplex>(PdValueOfNumber<DtDuplex>(duplexCount - 1))}},
        {"enumeration equal to its count",
         {PdCaseValue::OfStoredNumber<DtDuplex>(duplexCount)},
         false,
         {DefaultOf<DtDuplex>()}},
        {"tray media may hold its invalid value",
         {PdCaseValue::OfStoredNumber<DtMediaTypeTray1>(mediaTypeCount)},
         true,
         {PdCaseValue::OfStoredNumber<DtMediaTypeTray1>(mediaTypeCount)}},
        {"tray media above it",
         {PdCaseValue::OfStoredNumber<DtMediaTypeTray1>(mediaTypeCount + 1)},
         false,
         {DefaultOf<DtMediaTypeTray1>()}},
        {"perfect-bind size may hold its invalid value",
         {PdCaseValue::OfStoredNumber<DtPerfectBindPaperSize>(bindSizeCount)},
         true,
         {PdCaseValue::OfStoredNumber<DtPerfectBindPaperSize>(bindSizeCount)}},
        {"copies 0", {PdV<DtNumCopies>(0)}, false, {PdV<DtNumCopies>(1)}},
        {"copies 10000", {PdV<DtNumCopies>(10000)}, false, {PdV<DtNumCopies>(1)}},
        {"copies 9999", {PdV<DtNumCopies>(9999)}, true, {PdV<DtNumCopies>(9999)}},
        {"signed below its minimum", {PdV<DtGutter>(-2600000)}, false, {PdV<DtGutter>(0)}},
        {"signed at its minimum", {PdV<DtGutter>(-2500000)}, true, {PdV<DtGutter>(-2500000)}},
        {"custom width all ones",
         {PdV<DtCustomPageSizeWidth>(0xFFFFFFFF)},
         false,
         {PdV<DtCustomPageSizeWidth>(0)}},
        {"form page count all ones",
         {PdV<DtJobFormPageCount>(0xFFFFFFFF)},
         true,
         {PdV<DtJobFormPageCount>(0xFFFFFFFF)}},
        {"two-byte range above its maximum", {PdV<DtZoom>(0xFFFF)}, false, {DefaultOf<DtZoom>()}},
        {"tray feed direction is not checked",
         {PdCaseValue::OfStoredNumber<DtFeedDirTray1>(200)},
         true,
         {PdCaseValue::OfStoredNumber<DtFeedDirTray1>(200)}},
        {"paper profile size is not checked",
         {PdCaseValue::OfStoredNumber<DtMainPaperProfileSize>(250)},
         true,
         {PdCaseValue::OfStoredNumber<DtMainPaperProfileSize>(250)}},
        {"custom page size with both sizes",
         {PdV<DtPageSize>(kNoPageSize), PdV<DtCustomPageSizeWidth>(1000000),
          PdV<DtCustomPageSizeHeight>(2000000)},
         true,
         {PdV<DtPageSize>(kNoPageSize)}},
        {"custom page size without a height",
         {PdV<DtPageSize>(kNoPageSize), PdV<DtCustomPageSizeWidth>(1000000),
          PdV<DtCustomPageSizeHeight>(0)},
         false,
         {DefaultOf<DtPageSize>()}},
        {"page size above custom",
         {PdCaseValue::OfStoredNumber<DtPageSize>(27)},
         false,
         {DefaultOf<DtPageSize>()}},
        {"custom page size whose width is out of range",
         {PdV<DtPageSize>(kNoPageSize), PdV<DtCustomPageSizeWidth>(600000001),
          PdV<DtCustomPageSizeHeight>(2000000)},
         false,
         {DefaultOf<DtPageSize>(), PdV<DtCustomPageSizeWidth>(0)}},
        {"custom target size with both sizes",
         {PdV<DtTargetPaperSize>(kCustomTargetPaperSize),
          PdV<DtCustomTargetPaperSizeWidth>(1000000), PdV<DtCustomTargetPaperSizeHeight>(2000000)},
         true,
         {PdV<DtTargetPaperSize>(kCustomTargetPaperSize)}},
        {"custom target size without sizes",
         {PdV<DtTargetPaperSize>(kCustomTargetPaperSize)},
         false,
         {PdV<DtTargetPaperSize>(
             PdValueOfNumber<DtTargetPaperSize>(gc_dfTargetPaperSize.defaultOption))}},
        {"custom trim line without a width",
         {PdV<DtTrimLineSize>(PdTrimLineSize_e::kCustomSize),
          PdV<DtTrimLineCustomPageSizeWidth>(0)},
         false,
         {DefaultOf<DtTrimLineSize>()}},
        {"custom trim line with both sizes",
         {PdV<DtTrimLineSize>(PdTrimLineSize_e::kCustomSize)},
         true,
         {PdV<DtTrimLineSize>(PdTrimLineSize_e::kCustomSize)}},
        {"trim line 30 even with both sizes",
         {PdCaseValue::OfStoredNumber<DtTrimLineSize>(30)},
         false,
         {DefaultOf<DtTrimLineSize>()}},
        {"two invalid settings",
         {PdV<DtNumCopies>(0), PdCaseValue::OfStoredNumber<DtDuplex>(250)},
         false,
         {PdV<DtNumCopies>(1), DefaultOf<DtDuplex>()}},
    };
    for (const auto& c : kCases) {
        PdCoreData core = PdGetCoreDefaults();
        for (PdCaseValue const& v : c.set) PdSetMemberNumber(core, v.Member(), v.Number());
        EXPECT_EQ(PdVerifyCoreData(core), c.valid) << c.what;
        for (PdCaseValue const& v : c.after)
            EXPECT_EQ(PdValueText(v.Member(), PdGetMemberNumber(core, v.Member())),
                      PdValueText(v.Member(), v.Number()))
                << c.what << ": " << v.Name();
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
        (void)PdVerifyCoreData(core);  // the second verification is the check
        ExpectStable(core, member.name);
    }
    std::mt19937 random(4080);
    for (int round = 0; round < 50; ++round) {
        PdCoreData core;
        auto* bytes = reinterpret_cast<unsigned char*>(&core);
        for (std::size_t i = 0; i < sizeof core; ++i)
            bytes[i] = static_cast<unsigned char>(random() % (round % 2 == 0 ? 256 : 4));
        core.SetCoreDataVersion(PdGetCoreDataVersion());
        (void)PdVerifyCoreData(core);
        ExpectStable(core, "random record " + std::to_string(round));
    }
}

}  // namespace
