/*
 * Checks the installed-option limits against hand-written expectations. Options are built by
 * writing accessory numbers straight into the bytes of a PdInstallableOptions, and numeric values
 * then mostly pass through Forbidden, which asks the untyped limit function. The tests first
 * settle which settings are limited at all, then cover defaults, a printer with nothing installed,
 * single values under chosen options, text, punch kit names and the typed templates. Apart from
 * the constant name set they share no state, so their order does not matter.
 */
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
#include "core/model/testing/case_value.h"

namespace {

// Byte positions of the installed options.
enum Opt : unsigned {
    // The numbers are offsets into PdInstallableOptions, not a running count: they jump from 14 to
    // 21 and from 21 to 24. If that layout changes, these must follow, or Options() sets another
    // accessory than the test names.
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

// Overwrites one byte per pair in a default-constructed object, so an accessory that is not listed
// keeps its default, and a position listed twice ends with the later number.
// {{InstallableOptionLimitsST, 2}} puts 2 into byte 7 and leaves the rest alone.
PdInstallableOptions Options(std::initializer_list<std::pair<Opt, unsigned char>> values) {
    PdInstallableOptions options;
    for (auto const& [at, value] : values) reinterpret_cast<unsigned char*>(&options)[at] = value;
    return options;
}

// For settings stored as numbers only: the text half of the value is null here, so a text setting
// has to call PdIsConstrainedToInstallableOptions directly.
bool Forbidden(PdCaseValue const& value, PdInstallableOptions const& options) {
    return PdIsConstrainedToInstallableOptions(value.Member(), {value.Number(), nullptr}, options);
}

// Both calls must refer to the same sequence, because the begin of one is paired with the end of
// the other.
const std::set<std::string> kLimited(PdLimitedSettingsInRecordOrder().begin(),
                                     PdLimitedSettingsInRecordOrder().end());

// Fails in both directions: for a setting that has a limit but is not in the list, and for a
// listed setting that has lost its limit.
TEST(InstallableOptionLimits, CoversExactlyTheLimitedSettings) {
    // Counts distinct names, so a duplicate in the list cannot stand in for a forgotten setting.
    // Adding or removing a limited setting means changing this number too.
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
    // APPE 1 is the option under which TextSettingComparesWithDefaultText sees a non-default path
    // refused, so here the default text has to pass that same limit.
    const PdInstallableOptions interpreter = Options({{APPE, 1}, {InstallableOptionLimitsSK, 3}});
    for (auto const& member : PdGetCoreDataMembers()) {
        if (!PdHasInstallableOptionLimit(member)) continue;
        // Number and bytes are both filled in, so the checks below serve numeric and text settings
        // without a branch on the kind.
        PdConstrainedValue value{PdGetMemberNumber(defaults, member),
                                 PdGetMemberBytes(defaults, member)};
        // Fails when the default record and the feature definition disagree, even if both values
        // would be allowed.
        EXPECT_TRUE(PdIsEqualToFeatureDefault(member, value, PdGetFeatureOf(member)))
            << member.name;
        EXPECT_FALSE(PdIsConstrainedToInstallableOptions(member, value, none)) << member.name;
        EXPECT_FALSE(PdIsConstrainedToInstallableOptions(member, value, interpreter))
            << member.name;
    }
}

// Shows the two patterns a limit can take. DtStaple keeps a single number and refuses the other
// 13, while DtInputSlot loses only 3 to 6 and lets 7 to 13 through.
TEST(InstallableOptionLimits, NothingInstalled) {
    const PdInstallableOptions none;
    struct Case {
        PdCoreDataMember const& setting;
        std::set<long long> allowed;  // of the stored numbers 0 to 13
    };
    // A single allowed number need not be 0: DtSquareFoldStrength keeps 2. DtMediaWeightTray3
    // allows all 14 numbers here, yet ValuesUnderOptions expects its kThick8 and kThick9 to be
    // refused once InstallableOptionLimitsPS is 1, so an accessory can take values away as well as
    // add them.
    const Case cases[] = {
        {PdGetCoreDataMember<DtOutputBin>(), {0}},
        {PdGetCoreDataMember<DtStaple>(), {0}},
        {PdGetCoreDataMember<DtPunch>(), {0}},
        {PdGetCoreDataMember<DtFold>(), {0}},
        {PdGetCoreDataMember<DtPerfectBindTray>(), {0}},
        {PdGetCoreDataMember<DtPIFrontCoverTray>(), {0}},
        {PdGetCoreDataMember<DtPIBackCoverTray>(), {0}},
        {PdGetCoreDataMember<DtInputSlot>(), {0, 1, 2, 7, 8, 9, 10, 11, 12, 13}},
        {PdGetCoreDataMember<DtHeaderPage>(), {0, 1, 2, 3, 8, 9, 10, 11, 12, 13}},
        {PdGetCoreDataMember<DtTab1Tray>(), {0, 1, 6, 7, 8, 9, 10, 11, 12, 13}},
        {PdGetCoreDataMember<DtMediaWeightAuto>(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13}},
        {PdGetCoreDataMember<DtMediaWeightTray3>(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {PdGetCoreDataMember<DtPrintedSideFirst>(), {1}},
        {PdGetCoreDataMember<DtSquareFoldStrength>(), {2}},
        {PdGetCoreDataMember<DtCreaseSide>(), {1}},
        {PdGetCoreDataMember<DtPerfectBindTrim>(), {1}},
        {PdGetCoreDataMember<DtDivideOutputPages>(), {1}},
        {PdGetCoreDataMember<DtSlitMargin>(), {0}},
    };
    for (auto const& c : cases) {
        // The bound has to match the range stated at Case::allowed, since a number absent from the
        // set is expected to be forbidden: for DtInputSlot, 3 gives count 0 and expects true, 7
        // gives count 1 and expects false.
        for (long long v = 0; v <= 13; ++v) {
            EXPECT_EQ(Forbidden(PdCaseValue::OfWalked(c.setting, v), none), c.allowed.count(v) == 0)
                << c.setting.name << " " << v;
        }
    }
}

// Picks values whose answer turns on one accessory or a combination, often in rows that differ by
// a single option. kMultiFoldSub is refused with InstallableOptionLimitsMF 1 and BI 1, but allowed
// once InstallableOptionLimitsSS 1 joins them.
TEST(InstallableOptionLimits, ValuesUnderOptions) {
    struct Case {
        // Carries the setting along with the number, so rows for different settings fit into one
        // table.
        PdCaseValue value;
        PdInstallableOptions options;
        bool forbidden;
    };
    // A refusal can come from a missing accessory or from one that gets in the way: kMultiFoldMain
    // is allowed with InstallableOptionLimitsMF 1 and refused when InstallableOptionLimitsST 2 is
    // added. In the last row 256 is 0x100, whose low byte is 0, and DtStaple allows 0 even with
    // nothing installed.
    const Case cases[] = {
        // Stapler 2 gives the three widths, 1 and 3 plain two-point stapling.
        {PdV<DtStaple>(PdStaple_e::k2Staples), Options({{InstallableOptionLimitsST, 2}}), true},
        {PdV<DtStaple>(PdStaple_e::k2StaplesWide), Options({{InstallableOptionLimitsST, 2}}),
         false},
        {PdV<DtStaple>(PdStaple_e::k2StaplesNarrow), Options({{InstallableOptionLimitsST, 2}}),
         false},
        {PdV<DtStaple>(PdStaple_e::k2Staples), Options({{InstallableOptionLimitsST, 1}}), false},
        {PdV<DtStaple>(PdStaple_e::k2StaplesNormal), Options({{InstallableOptionLimitsST, 3}}),
         true},
        {PdV<DtStaple>(PdStaple_e::k1StapleLeft), Options({{InstallableOptionLimitsST, 3}}), false},
        // Punch unit 4 or 8 alone: 4 holes only.
        {PdV<DtPunch>(PdPunch_e::k4Holes), Options({{InstallableOptionLimitsPU, 4}}), false},
        {PdV<DtPunch>(PdPunch_e::k2Holes), Options({{InstallableOptionLimitsPU, 8}}), true},
        {PdV<DtPunch>(PdPunch_e::k3Holes), Options({{InstallableOptionLimitsPU, 4}}), true},
        // Multi folder 1: 2 and 3 holes; model 2: 2 and 4 holes.
        {PdV<DtPunch>(PdPunch_e::k2Holes), Options({{InstallableOptionLimitsMF, 1}}), false},
        {PdV<DtPunch>(PdPunch_e::k3Holes), Options({{InstallableOptionLimitsMF, 1}}), false},
        {PdV<DtPunch>(PdPunch_e::k4Holes), Options({{InstallableOptionLimitsMF, 1}}), true},
        {PdV<DtPunch>(PdPunch_e::k4Holes), Options({{InstallableOptionLimitsMF, 2}}), false},
        {PdV<DtPunch>(PdPunch_e::k3Holes),
         Options({{InstallableOptionLimitsMF, 2}, {InstallableOptionLimitsPU, 2}}), true},
        {PdV<DtPunch>(PdPunch_e::kGBCStreampunch), Options({{InstallableOptionLimitsMF, 2}}), true},
        {PdV<DtPunch>(PdPunch_e::kGBCStreampunch), Options({{MHP, 1}}), false},
        // Folds.
        {PdV<DtFold>(PdFold_e::kLetterFold), Options({{InstallableOptionLimitsST, 3}}), false},
        {PdV<DtFold>(PdFold_e::kCenterFold), Options({{InstallableOptionLimitsST, 3}}), true},
        {PdV<DtFold>(PdFold_e::kMultiLetterFold), Options({{InstallableOptionLimitsSU, 1}}), false},
        {PdV<DtFold>(PdFold_e::kMultiCenterFold), Options({{InstallableOptionLimitsSS, 1}}), false},
        {PdV<DtFold>(PdFold_e::kMultiCenterFold), Options({{InstallableOptionLimitsMF, 1}}), true},
        {PdV<DtFold>(PdFold_e::kGateFold), Options({{InstallableOptionLimitsMF, 1}}), false},
        {PdV<DtFoldDirection>(PdFoldDirection_e::kOutside),
         Options({{InstallableOptionLimitsST, 3}}), false},
        {PdV<DtFoldDirection>(PdFoldDirection_e::kOutside),
         Options({{InstallableOptionLimitsST, 2}}), true},
        // Stitch: 4 positions need saddle stitcher 2 without stapler 3 or saddle unit.
        {PdV<DtStitch>(PdStitch_e::k4Positions), Options({{InstallableOptionLimitsSS, 1}}), true},
        {PdV<DtStitch>(PdStitch_e::k4Positions),
         Options({{InstallableOptionLimitsSS, 2}, {InstallableOptionLimitsST, 1}}), false},
        {PdV<DtStitch>(PdStitch_e::k4Positions),
         Options({{InstallableOptionLimitsSS, 2}, {InstallableOptionLimitsSU, 1}}), true},
        {PdV<DtStitch>(PdStitch_e::k2Positions), Options({{InstallableOptionLimitsST, 3}}), false},
        // Output bins.
        {PdV<DtOutputBin>(PdOutputBin_e::kStackerAuto),
         Options({{InstallableOptionLimitsSK, 3},
                  {InstallableOptionLimitsMF, 1},
                  {InstallableOptionLimitsST, 1}}),
         true},
        {PdV<DtOutputBin>(PdOutputBin_e::kStackerAuto), Options({{InstallableOptionLimitsSK, 2}}),
         false},
        {PdV<DtOutputBin>(PdOutputBin_e::kStacker1Main), Options({{InstallableOptionLimitsSK, 1}}),
         false},
        {PdV<DtOutputBin>(PdOutputBin_e::kStacker2Main), Options({{InstallableOptionLimitsSK, 1}}),
         true},
        {PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldMain), Options({{InstallableOptionLimitsMF, 1}}),
         false},
        {PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldMain),
         Options({{InstallableOptionLimitsMF, 1}, {InstallableOptionLimitsST, 2}}), true},
        {PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldSub),
         Options({{InstallableOptionLimitsMF, 1}, {BI, 1}}), true},
        {PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldSub),
         Options({{InstallableOptionLimitsMF, 1}, {BI, 1}, {InstallableOptionLimitsSS, 1}}), false},
        {PdV<DtOutputBin>(PdOutputBin_e::kThirdPartyFinisher),
         Options({{InstallableOptionLimitsST, 1}, {TPF, 1}}), false},
        {PdV<DtOutputBin>(PdOutputBin_e::kThirdPartyFinisher),
         Options({{InstallableOptionLimitsST, 1}}), true},
        // Perfect binding trays.
        {PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray2), Options({{BI, 1}}), false},
        {PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray3),
         Options({{BI, 1}, {InstallableOptionLimitsPS, 5}}), true},
        {PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kMBT),
         Options({{BI, 1}, {InstallableOptionLimitsPS, 5}}), false},
        {PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kPITray1), Options({{BI, 1}}), true},
        {PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kPITray2),
         Options({{BI, 1}, {InstallableOptionLimitsMF, 2}}), false},
        {PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kPBTray), Options({{BI, 1}}), false},
        // Trays of the paper sources.
        {PdV<DtInputSlot>(PdInputSlot_e::kTray3), Options({{InstallableOptionLimitsPS, 1}}), false},
        {PdV<DtInputSlot>(PdInputSlot_e::kTray5), Options({{InstallableOptionLimitsPS, 1}}), true},
        {PdV<DtInputSlot>(PdInputSlot_e::kTray5), Options({{InstallableOptionLimitsPS, 2}}), false},
        {PdV<DtInputSlot>(PdInputSlot_e::kMBT), Options({{InstallableOptionLimitsPS, 6}}), false},
        {PdV<DtFrontCoverTray>(PdFrontCoverTray_e::kTray4),
         Options({{InstallableOptionLimitsPS, 3}}), true},
        {PdV<DtHeaderPage>(PdHeaderPage_e::kMBT), Options({{InstallableOptionLimitsPS, 7}}), false},
        {PdV<DtTab2Tray>(PdTab2Tray_e::kTray3), Options({{InstallableOptionLimitsPS, 4}}), false},
        // Weights.
        {PdV<DtMediaWeightTray1>(PdMediaWeightTray1_e::kThick8),
         Options({{InstallableOptionLimitsPS, 2}, {InstallableOptionLimitsST, 2}}), true},
        {PdV<DtMediaWeightTray3>(PdMediaWeightTray3_e::kThick9),
         Options({{InstallableOptionLimitsPS, 1}}), true},
        {PdV<DtMediaWeightTray3>(PdMediaWeightTray3_e::kThick8),
         Options({{InstallableOptionLimitsPS, 1}}), true},
        {PdV<DtMediaWeightTray4>(PdMediaWeightTray4_e::kThick9),
         Options({{InstallableOptionLimitsPS, 2}}), false},
        {PdV<DtMediaWeightMBT>(PdMediaWeightMBT_e::kThick9),
         Options({{InstallableOptionLimitsPS, 6}}), true},
        {PdV<DtMediaWeightAuto>(PdMediaWeightAuto_e::kThick9),
         Options({{InstallableOptionLimitsPS, 2}}), false},
        {PdV<DtMediaWeightPITray1>(PdMediaWeightPITray1_e::kThick7),
         Options({{InstallableOptionLimitsST, 3}}), true},
        {PdV<DtMediaWeightPITray2>(PdMediaWeightPITray2_e::kThick7),
         Options({{InstallableOptionLimitsST, 2}}), false},
        {PdV<DtMediaWeightPITray2>(PdMediaWeightPITray2_e::kThick9),
         Options({{InstallableOptionLimitsST, 2}, {InstallableOptionLimitsMF, 1}}), true},
        // Guards of single accessories.
        {PdV<DtPdfRip>(PdPdfRip_e::kCpsi), Options({{APPE, 1}}), true},
        {PdV<DtPdfRip>(PdPdfRip_e::kCpsi), Options({{APPE, 2}}), false},
        {PdV<DtPITonerSave>(PdPITonerSave_e::kTrue), Options({{TSM, 1}}), false},
        {PdV<DtPerfectBindSlit>(PdPerfectBindSlit_e::kTrue), Options({{BI, 1}}), true},
        {PdV<DtPerfectBindSlit>(PdPerfectBindSlit_e::kTrue), Options({{BI, 1}, {TU, 1}}), false},
        {PdV<DtPerfectBindCrease>(PdPerfectBindCrease_e::kSpine), Options({{BI, 1}, {CU, 1}}),
         false},
        {PdV<DtSquareFold>(PdSquareFold_e::kTrue), Options({{SFU, 1}}), false},
        {PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue), Options({{InstallableOptionLimitsST, 1}}),
         false},
        {PdV<DtPile>(PdPile_e::kTrue), Options({{InstallableOptionLimitsST, 1}}), true},
        {PdV<DtPIFrontSheets>(3), Options({{InstallableOptionLimitsPI, 1}}), false},
        {PdV<DtRingBinding>(PdRingBinding_e::kTrue), Options({{RB, 1}}), false},
        // A value beyond the options: the guard forbids it, a by-value row allows it.
        {PdCaseValue::OfStoredNumber<DtStaple>(40), Options({{InstallableOptionLimitsST, 0}}),
         true},
        {PdCaseValue::OfStoredNumber<DtStaple>(40), Options({{InstallableOptionLimitsST, 1}}),
         false},
        {PdCaseValue::OfStoredNumber<DtInputSlot>(40), Options({}), false},
        // Cut to the width of the setting: 256 is 0 for a one-byte setting.
        {PdCaseValue::OfStoredNumber<DtStaple>(256), Options({}), false},
    };
    // EXPECT lets the loop run on after a mismatch, so one run reports all wrong rows. The message
    // gives name and number; the options have to be looked up in the table.
    for (auto const& c : cases) {
        EXPECT_EQ(Forbidden(c.value, c.options), c.forbidden)
            << c.value.Name() << " " << c.value.Number();
    }
}

// The number stays 0 in all three calls, so only the text and the options can change the answer.
TEST(InstallableOptionLimits, TextSettingComparesWithDefaultText) {
    const PdInstallableOptions interpreter = Options({{APPE, 1}});
    PdCoreDataMember const& path = PdGetCoreDataMember<DtPdfVt2FilePath>();
    EXPECT_FALSE(PdIsConstrainedToInstallableOptions(path, {0, ""}, interpreter));
    // Refused here with APPE 1 and accepted below without it, so the limit hangs on the accessory
    // and not on the text alone.
    EXPECT_TRUE(PdIsConstrainedToInstallableOptions(path, {0, "/x.pdf"}, interpreter));
    EXPECT_FALSE(PdIsConstrainedToInstallableOptions(path, {0, "/x.pdf"}, Options({})));
}

// A punch kit's name ends in the hole counts it punches ("2H", "2H3H", "4H"); the user picks the
// kit by that name, so it has to agree with what the kit alone allows.
TEST(InstallableOptionLimits, PunchKitNamesTellItsHoles) {
    // The kit number serves both as index into the definition's options and as the byte stored for
    // the accessory, so the test relies on option order and stored numbers being the same.
    for (unsigned kit = 1; kit < gc_dfPunchUnit.optionCount; ++kit) {
        std::string const name = gc_dfPunchUnit.options[kit].name;
        std::string const named = PdHolesNamedByPunchKit(name);
        // Collects digits in rising order, so the helper has to return them that way too: a kit
        // that allows 2 and 3 holes but not 4 gives "23".
        std::string allowed;
        for (unsigned holes = 2; holes <= 4; ++holes) {
            // Hole counts 2, 3 and 4 are the stored numbers 1, 2 and 3 of PdPunch_e, hence holes -
            // 1. The kit is installed alone because a multi folder would add hole counts of its
            // own.
            if (!Forbidden(PdV<DtPunch>(PdEnumOfNumber<PdPunch_e>(holes - 1)),
                           Options({{InstallableOptionLimitsPU, static_cast<unsigned char>(kit)}})))
                allowed += static_cast<char>('0' + holes);
        }
        EXPECT_EQ(named, allowed) << name;
    }
}

// Covers what the templates add, which is finding the setting from Dt and converting the typed
// value.
TEST(InstallableOptionLimits, TypedForms) {
    const PdInstallableOptions none;
    EXPECT_TRUE(IsConstrainedToInstallableOptions<DtStaple>(PdStaple_e::k2Staples, none));
    EXPECT_FALSE(IsConstrainedToInstallableOptions<DtStaple>(PdStaple_e::kNone, none));
    // Passes a plain number instead of an enumerator, so the conversion is also run for that kind
    // of setting.
    EXPECT_FALSE(IsConstrainedToInstallableOptions<DtNumCopies>(7, none));
    // The definition is handed in by the caller here, whereas DefaultIsNeverForbidden looks it up
    // from the member.
    EXPECT_TRUE(
        IsEqualToDefault<DtPerfectBindTray>(PdPerfectBindTray_e::kTray1, gc_dfPerfectBindTray));
    EXPECT_FALSE(IsEqualToDefault<DtFold>(PdFold_e::kZFold, gc_dfFold));
}

}  // namespace
