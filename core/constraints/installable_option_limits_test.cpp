#include "core/constraints/installable_option_limits.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <utility>

#include "core/constraints/testing/limited_settings.h"
#include "core/constraints/testing/punch_kit_names.h"
#include "core/features/feature_definitions.h"
#include "core/model/defaults.h"
#include "core/model/member_by_name.h"
#include "core/model/testing/case_value.h"

namespace {

// Byte positions of the installed options.
enum Opt : unsigned {
    InstallableOptionLimitsMF = 1,
    InstallableOptionLimitsSK = 2,
    InstallableOptionLimitsSS = 3,
    CU = 4,
    TU = 5,
    SFU = 6,
    InstallableOptionLimitsST = 7,
    BI = 8,
    RB = 9,
    MHP = 10,
    InstallableOptionLimitsPU = 11,
    InstallableOptionLimitsPS = 12,
    InstallableOptionLimitsPI = 13,
    InstallableOptionLimitsSU = 14,
    TSM = 21,
    APPE = 24,
    TPF = 25
};

PdInstallableOptions Options(std::initializer_list<std::pair<Opt, unsigned char>> values) {
    PdInstallableOptions options;
    for (auto const& [at, value] : values) reinterpret_cast<unsigned char*>(&options)[at] = value;
    return options;
}

PdCoreDataMember const& Member(char const* name) {
    PdCoreDataMember const* member = PdFindCoreDataMember(name);
    EXPECT_NE(member, nullptr) << name;
    return *member;
}

bool Forbidden(char const* setting, PdCaseNumber value, PdInstallableOptions const& options) {
    return PdIsConstrainedToInstallableOptions(Member(setting), {value, nullptr}, options);
}

const std::set<std::string> kLimited(PdLimitedSettingsInRecordOrder().begin(),
                                     PdLimitedSettingsInRecordOrder().end());

TEST(InstallableOptionLimits, CoversExactlyTheLimitedSettings) {
    EXPECT_EQ(kLimited.size(), 67u);
    for (auto const& member : PdGetCoreDataMembers()) {
        EXPECT_EQ(PdHasInstallableOptionLimit(member), kLimited.count(member.name) == 1)
            << member.name;
    }
}

// The default of every limited setting is allowed whatever is installed, and the definition's
// default is the default record's value.
TEST(InstallableOptionLimits, DefaultIsNeverForbidden) {
    PdCoreData const& defaults = PdGetCoreDefaults();
    const PdInstallableOptions none;
    const PdInstallableOptions interpreter = Options({{APPE, 1}, {InstallableOptionLimitsSK, 3}});
    for (auto const& member : PdGetCoreDataMembers()) {
        if (!PdHasInstallableOptionLimit(member)) continue;
        PdConstrainedValue value{PdGetMemberNumber(defaults, member),
                                 PdGetMemberBytes(defaults, member)};
        EXPECT_TRUE(PdIsEqualToFeatureDefault(member, value, PdGetFeatureOf(member)))
            << member.name;
        EXPECT_FALSE(PdIsConstrainedToInstallableOptions(member, value, none)) << member.name;
        EXPECT_FALSE(PdIsConstrainedToInstallableOptions(member, value, interpreter))
            << member.name;
    }
}

TEST(InstallableOptionLimits, NothingInstalled) {
    const PdInstallableOptions none;
    struct Case {
        char const* setting;
        std::set<long long> allowed;  // of the values 0 to 13
    };
    const Case cases[] = {
        {"OutputBin", {0}},
        {"Staple", {0}},
        {"Punch", {0}},
        {"Fold", {0}},
        {"PerfectBindTray", {0}},
        {"PIFrontCoverTray", {0}},
        {"PIBackCoverTray", {0}},
        {"InputSlot", {0, 1, 2, 7, 8, 9, 10, 11, 12, 13}},
        {"HeaderPage", {0, 1, 2, 3, 8, 9, 10, 11, 12, 13}},
        {"Tab1Tray", {0, 1, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"MediaWeightAuto", {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13}},
        {"MediaWeightTray3", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"PrintedSideFirst", {1}},
        {"SquareFoldStrength", {2}},
        {"CreaseSide", {1}},
        {"PerfectBindTrim", {1}},
        {"DivideOutputPages", {1}},
        {"SlitMargin", {0}},
    };
    for (auto const& c : cases) {
        for (long long v = 0; v <= 13; ++v) {
            EXPECT_EQ(Forbidden(c.setting, v, none), c.allowed.count(v) == 0)
                << c.setting << " " << v;
        }
    }
}

TEST(InstallableOptionLimits, ValuesUnderOptions) {
    struct Case {
        char const* setting;
        PdCaseNumber value;
        PdInstallableOptions options;
        bool forbidden;
    };
    const Case cases[] = {
        // Stapler 2 gives the three widths, 1 and 3 plain two-point stapling.
        {"Staple", 4, Options({{InstallableOptionLimitsST, 2}}), true},
        {"Staple", 5, Options({{InstallableOptionLimitsST, 2}}), false},
        {"Staple", 7, Options({{InstallableOptionLimitsST, 2}}), false},
        {"Staple", 4, Options({{InstallableOptionLimitsST, 1}}), false},
        {"Staple", 6, Options({{InstallableOptionLimitsST, 3}}), true},
        {"Staple", 1, Options({{InstallableOptionLimitsST, 3}}), false},
        // Punch unit 4 or 8 alone: 4 holes only.
        {"Punch", 3, Options({{InstallableOptionLimitsPU, 4}}), false},
        {"Punch", 1, Options({{InstallableOptionLimitsPU, 8}}), true},
        {"Punch", 2, Options({{InstallableOptionLimitsPU, 4}}), true},
        // Multi folder 1: 2 and 3 holes; model 2: 2 and 4 holes.
        {"Punch", 1, Options({{InstallableOptionLimitsMF, 1}}), false},
        {"Punch", 2, Options({{InstallableOptionLimitsMF, 1}}), false},
        {"Punch", 3, Options({{InstallableOptionLimitsMF, 1}}), true},
        {"Punch", 3, Options({{InstallableOptionLimitsMF, 2}}), false},
        {"Punch", 2, Options({{InstallableOptionLimitsMF, 2}, {InstallableOptionLimitsPU, 2}}),
         true},
        {"Punch", 4, Options({{InstallableOptionLimitsMF, 2}}), true},
        {"Punch", 4, Options({{MHP, 1}}), false},
        // Folds.
        {"Fold", 3, Options({{InstallableOptionLimitsST, 3}}), false},
        {"Fold", 1, Options({{InstallableOptionLimitsST, 3}}), true},
        {"Fold", 7, Options({{InstallableOptionLimitsSU, 1}}), false},
        {"Fold", 8, Options({{InstallableOptionLimitsSS, 1}}), false},
        {"Fold", 8, Options({{InstallableOptionLimitsMF, 1}}), true},
        {"Fold", 6, Options({{InstallableOptionLimitsMF, 1}}), false},
        {"FoldDirection", 1, Options({{InstallableOptionLimitsST, 3}}), false},
        {"FoldDirection", 1, Options({{InstallableOptionLimitsST, 2}}), true},
        // Stitch: 4 positions need saddle stitcher 2 without stapler 3 or saddle unit.
        {"Stitch", 2, Options({{InstallableOptionLimitsSS, 1}}), true},
        {"Stitch", 2, Options({{InstallableOptionLimitsSS, 2}, {InstallableOptionLimitsST, 1}}),
         false},
        {"Stitch", 2, Options({{InstallableOptionLimitsSS, 2}, {InstallableOptionLimitsSU, 1}}),
         true},
        {"Stitch", 1, Options({{InstallableOptionLimitsST, 3}}), false},
        // Output bins.
        {"OutputBin", 1,
         Options({{InstallableOptionLimitsSK, 3},
                  {InstallableOptionLimitsMF, 1},
                  {InstallableOptionLimitsST, 1}}),
         true},
        {"OutputBin", 1, Options({{InstallableOptionLimitsSK, 2}}), false},
        {"OutputBin", 2, Options({{InstallableOptionLimitsSK, 1}}), false},
        {"OutputBin", 4, Options({{InstallableOptionLimitsSK, 1}}), true},
        {"OutputBin", 6, Options({{InstallableOptionLimitsMF, 1}}), false},
        {"OutputBin", 6, Options({{InstallableOptionLimitsMF, 1}, {InstallableOptionLimitsST, 2}}),
         true},
        {"OutputBin", 7, Options({{InstallableOptionLimitsMF, 1}, {BI, 1}}), true},
        {"OutputBin", 7,
         Options({{InstallableOptionLimitsMF, 1}, {BI, 1}, {InstallableOptionLimitsSS, 1}}), false},
        {"OutputBin", 12, Options({{InstallableOptionLimitsST, 1}, {TPF, 1}}), false},
        {"OutputBin", 12, Options({{InstallableOptionLimitsST, 1}}), true},
        // Perfect binding trays.
        {"PerfectBindTray", 1, Options({{BI, 1}}), false},
        {"PerfectBindTray", 2, Options({{BI, 1}, {InstallableOptionLimitsPS, 5}}), true},
        {"PerfectBindTray", 5, Options({{BI, 1}, {InstallableOptionLimitsPS, 5}}), false},
        {"PerfectBindTray", 6, Options({{BI, 1}}), true},
        {"PerfectBindTray", 7, Options({{BI, 1}, {InstallableOptionLimitsMF, 2}}), false},
        {"PerfectBindTray", 8, Options({{BI, 1}}), false},
        // Trays of the paper sources.
        {"InputSlot", 3, Options({{InstallableOptionLimitsPS, 1}}), false},
        {"InputSlot", 5, Options({{InstallableOptionLimitsPS, 1}}), true},
        {"InputSlot", 5, Options({{InstallableOptionLimitsPS, 2}}), false},
        {"InputSlot", 6, Options({{InstallableOptionLimitsPS, 6}}), false},
        {"FrontCoverTray", 4, Options({{InstallableOptionLimitsPS, 3}}), true},
        {"HeaderPage", 7, Options({{InstallableOptionLimitsPS, 7}}), false},
        {"Tab2Tray", 2, Options({{InstallableOptionLimitsPS, 4}}), false},
        // Weights.
        {"MediaWeightTray1", 9,
         Options({{InstallableOptionLimitsPS, 2}, {InstallableOptionLimitsST, 2}}), true},
        {"MediaWeightTray3", 10, Options({{InstallableOptionLimitsPS, 1}}), true},
        {"MediaWeightTray3", 9, Options({{InstallableOptionLimitsPS, 1}}), true},
        {"MediaWeightTray4", 10, Options({{InstallableOptionLimitsPS, 2}}), false},
        {"MediaWeightMBT", 10, Options({{InstallableOptionLimitsPS, 6}}), true},
        {"MediaWeightAuto", 10, Options({{InstallableOptionLimitsPS, 2}}), false},
        {"MediaWeightPITray1", 8, Options({{InstallableOptionLimitsST, 3}}), true},
        {"MediaWeightPITray2", 8, Options({{InstallableOptionLimitsST, 2}}), false},
        {"MediaWeightPITray2", 10,
         Options({{InstallableOptionLimitsST, 2}, {InstallableOptionLimitsMF, 1}}), true},
        // Guards of single accessories.
        {"PdfRip", 1, Options({{APPE, 1}}), true},
        {"PdfRip", 1, Options({{APPE, 2}}), false},
        {"PITonerSave", 1, Options({{TSM, 1}}), false},
        {"PerfectBindSlit", 1, Options({{BI, 1}}), true},
        {"PerfectBindSlit", 1, Options({{BI, 1}, {TU, 1}}), false},
        {"PerfectBindCrease", 1, Options({{BI, 1}, {CU, 1}}), false},
        {"SquareFold", 1, Options({{SFU, 1}}), false},
        {"OffsetCopies", 1, Options({{InstallableOptionLimitsST, 1}}), false},
        {"Pile", 1, Options({{InstallableOptionLimitsST, 1}}), true},
        {"PIFrontSheets", 3, Options({{InstallableOptionLimitsPI, 1}}), false},
        {"RingBinding", 1, Options({{RB, 1}}), false},
        // A value beyond the options: the guard forbids it, a by-value row allows it.
        {"Staple", 40, Options({{InstallableOptionLimitsST, 0}}), true},
        {"Staple", 40, Options({{InstallableOptionLimitsST, 1}}), false},
        {"InputSlot", 40, Options({}), false},
        // Cut to the width of the setting: 256 is 0 for a one-byte setting.
        {"Staple", 256, Options({}), false},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(Forbidden(c.setting, c.value, c.options), c.forbidden)
            << c.setting << " " << c.value;
    }
}

TEST(InstallableOptionLimits, TextSettingComparesWithDefaultText) {
    const PdInstallableOptions interpreter = Options({{APPE, 1}});
    PdCoreDataMember const& path = Member("PdfVt2FilePath");
    EXPECT_FALSE(PdIsConstrainedToInstallableOptions(path, {0, ""}, interpreter));
    EXPECT_TRUE(PdIsConstrainedToInstallableOptions(path, {0, "/x.pdf"}, interpreter));
    EXPECT_FALSE(PdIsConstrainedToInstallableOptions(path, {0, "/x.pdf"}, Options({})));
}

// A punch kit's name ends in the hole counts it punches ("2H", "2H3H", "4H"); the user picks the
// kit by that name, so it has to agree with what the kit alone allows.
TEST(InstallableOptionLimits, PunchKitNamesTellItsHoles) {
    for (unsigned kit = 1; kit < gc_dfPunchUnit.optionCount; ++kit) {
        std::string const name = gc_dfPunchUnit.options[kit].name;
        std::string const named = PdHolesNamedByPunchKit(name);
        std::string allowed;
        for (unsigned holes = 2; holes <= 4; ++holes) {
            if (!Forbidden("Punch", holes - 1,
                           Options({{InstallableOptionLimitsPU, static_cast<unsigned char>(kit)}})))
                allowed += static_cast<char>('0' + holes);
        }
        EXPECT_EQ(named, allowed) << name;
    }
}

TEST(InstallableOptionLimits, TypedForms) {
    const PdInstallableOptions none;
    EXPECT_TRUE(IsConstrainedToInstallableOptions<DtStaple>(PdStaple_e::k2Staples, none));
    EXPECT_FALSE(IsConstrainedToInstallableOptions<DtStaple>(PdStaple_e::kNone, none));
    EXPECT_FALSE(IsConstrainedToInstallableOptions<DtNumCopies>(7, none));
    EXPECT_TRUE(
        IsEqualToDefault<DtPerfectBindTray>(PdPerfectBindTray_e::kTray1, gc_dfPerfectBindTray));
    EXPECT_FALSE(IsEqualToDefault<DtFold>(PdFold_e::kZFold, gc_dfFold));
}

}  // namespace
