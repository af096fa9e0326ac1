/*
 * Tests the fitting of a settings record to installed options and, at the end, the derivation that
 * changes options and settings together. Most tests start from the defaults, plant values, fit the
 * record and then compare members, the order of the listed names or the whole record. Where the
 * list matters, a first fit usually comes before the planting, so that the second one lists only
 * what the planted values cause. Settings are looked up by joined names such as MediaType and
 * Tray3, which lets loops cover all trays.
 */
#include "core/constraints/installable_options_fit.h"
#include "core/model/testing/value_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/constraints/installable_option_limits.h"
#include "core/constraints/installable_options_derive.h"
#include "core/constraints/testing/limited_settings.h"
#include "core/model/defaults.h"
#include "core/model/feature_of.h"
#include "core/model/installable_options.h"
#include "core/model/member_by_name.h"
#include "core/model/testing/case_value.h"
#include "core/model/verify.h"

namespace {

PdCoreDataMember const& Named(std::string const& name) {
    PdCoreDataMember const* member = PdFindCoreDataMember(name);
    if (member == nullptr) ADD_FAILURE() << "no setting " << name;
    // A reference must be returned even for an unknown name. The first setting serves for that,
    // while ADD_FAILURE has already marked the test as failed.
    return member != nullptr ? *member : PdGetCoreDataMembers()[0];
}

long long Get(PdCoreData const& core, std::string const& name) {
    return PdGetMemberNumber(core, Named(name));
}

// Takes neither options nor a change list, so a test can plant a value the options forbid, or the
// marker one past the last choice.
void InstallableOptionsFitSet(PdCoreData& core, PdCaseValue const& value) {
    PdSetMemberNumber(core, value.Member(), value.Number());
}

// The names of the listed settings of `core`, in list order.
std::vector<std::string> Names(std::list<PdDataTraitReference> const& list,
                               PdCoreData const& core) {
    std::vector<std::string> names;
    for (const auto& reference : list) {
        // The lookup goes by address, so core must be the record that was fitted and not a copy. A
        // reference to something else, such as an installed option, shows as "?".
        PdCoreDataMember const* member = PdFindCoreDataMember(core, reference.Trait());
        names.push_back(member != nullptr ? member->name : "?");
    }
    return names;
}

// The names in the order of their first appearance; the engine may list a setting twice.
std::vector<std::string> Distinct(std::vector<std::string> const& names) {
    std::vector<std::string> distinct;
    for (const auto& name : names)
        if (std::find(distinct.begin(), distinct.end(), name) == distinct.end())
            distinct.push_back(name);
    return distinct;
}

// A name that is not listed gives names.size(). Comparing with the size therefore tests presence,
// and being before another position implies it too.
std::ptrdiff_t FirstPosition(std::vector<std::string> const& names, std::string const& name) {
    return std::find(names.begin(), names.end(), name) - names.begin();
}

// Stricter than comparing settings: bytes behind the end of a text count as well.
bool SameBytes(PdCoreData const& a, PdCoreData const& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

PdInstallableOptions WithPaperSources(int sources) {
    PdInstallableOptions options;
    // Stored as a plain byte, so numbers without a known meaning, such as 255, can be tried too.
    options.Member<DtPaperSources>().SetVal(static_cast<unsigned char>(sources));
    return options;
}

// Trays 1 and 2 must stay in front, since the tests below treat the indexes 0 and 1 as trays that
// are present.
const std::string kTrays[] = {"Tray1", "Tray2", "Tray3", "Tray4", "Tray5", "MBT"};
const std::string kMedia[] = {"MediaType", "MediaWeight", "MediaColor", "MediaPrepunched"};
// The marker for each entry of kMedia, equal to its number of choices: a media type has the
// choices 0 to 8 and is marked with 9. The numbers are the same for all six trays.
constexpr long long kAbsent[] = {9, 11, 14, 2};

TEST(InstallableOptionsFit, WalksTheLimitedSettingsInRecordOrder) {
    const std::vector<std::string>& kExpected = PdLimitedSettingsInRecordOrder();
    std::vector<std::string> walked;
    // Uses the same walk and filter as the fit, so a limit added to or removed from a setting
    // shows up here as a difference in the list.
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        if (PdHasInstallableOptionLimit(member)) walked.push_back(member.name);
    EXPECT_EQ(walked, kExpected);
}

TEST(InstallableOptionsFit, ResetsForbiddenValuesInRecordOrder) {
    const PdInstallableOptions nothing;
    PdCoreData core = PdGetCoreDefaults();
    // Puts the markers on the media of missing trays beforehand, so they do not mix with the
    // resets listed below.
    PdResetConstrainedToInstallableOptions(nothing, core, nullptr);
    InstallableOptionsFitSet(core, PdV<DtInputSlot>(PdInputSlot_e::kTray4));
    InstallableOptionsFitSet(core, PdV<DtOutputBin>(PdOutputBin_e::kStaplerMain));
    InstallableOptionsFitSet(core, PdV<DtFold>(PdFold_e::kCenterFold));
    std::list<PdDataTraitReference> changed;
    PdResetConstrainedToInstallableOptions(nothing, core, &changed);
    EXPECT_EQ(core.Member<DtInputSlot>().Enum(), PdInputSlot_e::kAuto);
    EXPECT_EQ(core.Member<DtOutputBin>().Enum(), PdOutputBin_e::kAuto);
    EXPECT_EQ(core.Member<DtFold>().Enum(), PdFold_e::kNone);
    const auto names = Names(changed, core);
    EXPECT_LT(FirstPosition(names, "InputSlot"), FirstPosition(names, "OutputBin"));
    EXPECT_LT(FirstPosition(names, "OutputBin"), FirstPosition(names, "Fold"));
    // Closes the chain: Fold is in the list, so InputSlot and OutputBin, which come before it, are
    // too.
    EXPECT_LT(FirstPosition(names, "Fold"), static_cast<std::ptrdiff_t>(names.size()));
}

TEST(InstallableOptionsFit, ARecordThatFitsStaysAsItWas) {
    PdInstallableOptions options = WithPaperSources(2);
    options.Member<DtStapler>().SetVal(2);
    // Makes the secure-print pass take part, so the second fit also shows that this pass lists
    // nothing once its two settings are in place.
    options.Member<DtSecurePrintMandatory>().Set(PdSecurePrintMandatory_e::kSetByUser);
    PdCoreData core = PdGetCoreDefaults();
    InstallableOptionsFitSet(core, PdV<DtStaple>(PdStaple_e::k2StaplesWide));
    InstallableOptionsFitSet(core, PdV<DtInputSlot>(PdInputSlot_e::kTray5));
    // The first fit may still change the record, for instance by marking the bypass tray; the
    // result is the state the second fit has to preserve.
    PdResetConstrainedToInstallableOptions(options, core, nullptr);
    const PdCoreData fitted = core;
    std::list<PdDataTraitReference> changed;
    PdResetConstrainedToInstallableOptions(options, core, &changed);
    EXPECT_TRUE(SameBytes(core, fitted));
    EXPECT_TRUE(changed.empty()) << changed.size();
    EXPECT_EQ(core.Member<DtStaple>().Enum(), PdStaple_e::k2StaplesWide);
    EXPECT_EQ(core.Member<DtInputSlot>().Enum(), PdInputSlot_e::kTray5);
}

TEST(InstallableOptionsFit, MarksTheMediaOfMissingTrays) {
    // Trays 3, 4, 5 and the bypass tray, by paper sources.
    struct Case {
        int sources;
        // Trays 1 and 2 are left out because they are present with every number of paper sources.
        bool present[4];
    };
    // With 6, for example, tray 3 and the bypass tray exist while trays 4 and 5 are marked. The
    // values 8 and 255 give the same trays as 0.
    const Case kCases[] = {
        {0, {false, false, false, false}}, {1, {true, true, false, false}},
        {2, {true, true, true, false}},    {3, {true, false, false, false}},
        {4, {true, false, false, false}},  {5, {false, false, false, true}},
        {6, {true, false, false, true}},   {7, {true, false, false, true}},
        {8, {false, false, false, false}}, {255, {false, false, false, false}},
    };
    for (const auto& c : kCases) {
        PdCoreData core = PdGetCoreDefaults();
        // Plants 1 everywhere: it is valid even for the setting with two choices, and it differs
        // both from 0, which a returning tray gets, and from each marker. A value kept, reset or
        // marked can thus be told apart.
        for (const auto& tray : kTrays)
            for (const auto& media : kMedia)
                InstallableOptionsFitSet(core, PdCaseValue::OfWalked(Named(media + tray), 1));
        PdResetConstrainedToInstallableOptions(WithPaperSources(c.sources), core, nullptr);
        for (int t = 0; t < 6; ++t) {
            // Maps the tray index to the table: index 2, tray 3, reads present[0].
            const bool present = t < 2 || c.present[t - 2];
            for (int m = 0; m < 4; ++m)
                EXPECT_EQ(Get(core, kMedia[m] + kTrays[t]), present ? 1 : kAbsent[m])
                    << "sources " << c.sources << ": " << kMedia[m] + kTrays[t];
        }
    }
}

TEST(InstallableOptionsFit, ATrayThatAppearsLosesItsMarker) {
    PdCoreData core = PdGetCoreDefaults();
    InstallableOptionsFitSet(core, PdV<DtMediaTypeTray1>(PdMediaTypeTray1_e::kFine));
    InstallableOptionsFitSet(core, PdV<DtMediaColorTray2>(PdMediaColorTray2_e::kGreen));
    // Without further paper sources, trays 3 to 5 and the bypass tray get their markers, while the
    // values of trays 1 and 2 must survive.
    PdResetConstrainedToInstallableOptions(WithPaperSources(0), core, nullptr);
    EXPECT_EQ(core.Member<DtMediaTypeTray1>().Enum(), PdMediaTypeTray1_e::kFine);
    EXPECT_EQ(core.Member<DtMediaColorTray2>().Enum(), PdMediaColorTray2_e::kGreen);

    std::list<PdDataTraitReference> changed;
    PdResetConstrainedToInstallableOptions(WithPaperSources(2), core, &changed);
    std::vector<std::string> expected;
    // Source 2 brings trays 3, 4 and 5, whose markers turn into 0. They are expected tray by tray,
    // in the order of kMedia. The bypass tray already holds its markers and must not be listed.
    for (int t = 2; t < 5; ++t)
        for (int m = 0; m < 4; ++m) {
            EXPECT_EQ(Get(core, kMedia[m] + kTrays[t]), 0) << kMedia[m] + kTrays[t];
            expected.push_back(kMedia[m] + kTrays[t]);
        }
    for (int m = 0; m < 4; ++m) EXPECT_EQ(Get(core, kMedia[m] + "MBT"), kAbsent[m]);
    EXPECT_EQ(Distinct(Names(changed, core)), expected);
}

TEST(InstallableOptionsFit, TheWeightOfTrayFiveFollowsOnlyTheTray) {
    struct Case {
        int sources;
        PdMediaWeightTray5_e weight;
        PdMediaWeightTray5_e expected;
    };
    using enum PdMediaWeightTray5_e;
    constexpr auto kAbsentWeight = pd_enum_MediaWeightTray5::kOnePastTheOptions;
    // With source 2 the tray exists, so each valid weight stays and only the marker falls back to
    // kNoSet. Sources 1 and 0 lack the tray, and its weight becomes the marker whatever it was.
    const Case kCases[] = {{2, kThick9, kThick9},
                           {2, kThick8, kThick8},
                           {2, kAbsentWeight, kNoSet},
                           {1, kThick9, kAbsentWeight},
                           {0, kNoSet, kAbsentWeight}};
    for (const auto& c : kCases) {
        PdCoreData core = PdGetCoreDefaults();
        InstallableOptionsFitSet(core, PdV<DtMediaWeightTray5>(c.weight));
        PdResetConstrainedToInstallableOptions(WithPaperSources(c.sources), core, nullptr);
        EXPECT_EQ(core.Member<DtMediaWeightTray5>().Enum(), c.expected)
            << c.sources << " " << PdEnumText(c.weight);
    }
}

TEST(InstallableOptionsFit, APrinterThatDemandsSecurePrintGetsIt) {
    struct Case {
        int mandatory;
        PdPrintMode_e printMode;
        PdOutputMethod_e outputMethod;
    };
    const Case kCases[] = {{0, PdPrintMode_e::kWait, PdOutputMethod_e::kPrint},
                           {1, PdPrintMode_e::kPrint, PdOutputMethod_e::kSecure},
                           {2, PdPrintMode_e::kPrint, PdOutputMethod_e::kSecure}};
    for (const auto& c : kCases) {
        PdInstallableOptions options = WithPaperSources(0);
        options.Member<DtSecurePrintMandatory>().SetVal(static_cast<unsigned char>(c.mandatory));
        PdCoreData core = PdGetCoreDefaults();
        // Settles the trays and forbidden values first, so the list taken later can begin with the
        // print mode.
        PdResetConstrainedToInstallableOptions(options, core, nullptr);
        // Both settings are moved away from secure printing, so the pass has to change each of
        // them when it is demanded.
        InstallableOptionsFitSet(core, PdV<DtPrintMode>(PdPrintMode_e::kWait));
        InstallableOptionsFitSet(core, PdV<DtOutputMethod>(PdOutputMethod_e::kPrint));
        std::list<PdDataTraitReference> changed;
        PdResetConstrainedToInstallableOptions(options, core, &changed);
        EXPECT_EQ(core.Member<DtPrintMode>().Enum(), c.printMode) << c.mandatory;
        EXPECT_EQ(core.Member<DtOutputMethod>().Enum(), c.outputMethod) << c.mandatory;
        const auto names = Names(changed, core);
        if (c.mandatory != 0) {
            EXPECT_EQ(names.front(), "PrintMode");
            EXPECT_LT(FirstPosition(names, "OutputMethod"),
                      static_cast<std::ptrdiff_t>(names.size()));
        } else {
            // With nothing demanded, the waiting print mode stays and the other two passes find
            // nothing left to do either.
            EXPECT_TRUE(names.empty());
        }
    }
}

TEST(InstallableOptionsFit, ANullListGivesTheSameRecord) {
    PdCoreData core = PdGetCoreDefaults();
    // The planted values give the fit real work: with 3 paper sources the bypass tray does not
    // exist, no stapler is installed, and the waiting print mode conflicts with mandatory secure
    // printing.
    InstallableOptionsFitSet(core, PdV<DtInputSlot>(PdInputSlot_e::kMBT));
    InstallableOptionsFitSet(core, PdV<DtStaple>(PdStaple_e::k1StapleRight));
    InstallableOptionsFitSet(core, PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank));
    InstallableOptionsFitSet(core, PdV<DtPrintMode>(PdPrintMode_e::kWait));
    PdInstallableOptions options = WithPaperSources(3);
    options.Member<DtSecurePrintMandatory>().Set(PdSecurePrintMandatory_e::kInstalled);
    // Copied before either fit, so both start from the same bytes and only the list argument
    // differs.
    PdCoreData withList = core;
    std::list<PdDataTraitReference> changed;
    PdResetConstrainedToInstallableOptions(options, withList, &changed);
    PdResetConstrainedToInstallableOptions(options, core, nullptr);
    EXPECT_TRUE(SameBytes(core, withList));
    EXPECT_FALSE(changed.empty());
}

// Whatever bytes the options hold, the fitted record passes verification unchanged.
TEST(InstallableOptionsFit, RandomOptionsLeaveAValidRecord) {
    const char* const kSettings[] = {"InputSlot", "OutputBin", "Staple",     "Punch",
                                     "Fold",      "Stitch",    "HeaderPage", "PerfectBindTray",
                                     "Tab1Tray",  "PdfRip"};
    std::mt19937 random(27);
    for (int round = 0; round < 200; ++round) {
        PdInstallableOptions options;
        auto* bytes = reinterpret_cast<unsigned char*>(&options);
        // Odd rounds fill the options with any byte value, even rounds with 0 to 3, which are more
        // often real choices.
        for (std::size_t i = 0; i < sizeof options; ++i)
            bytes[i] = static_cast<unsigned char>(random() % (round % 2 ? 256 : 4));
        PdCoreData core = PdGetCoreDefaults();
        // The remainder by the number of choices keeps each value valid for its setting, though
        // the random options may still forbid it.
        for (const char* name : kSettings)
            InstallableOptionsFitSet(
                core, PdCaseValue::OfWalked(
                          Named(name),
                          static_cast<long long>(
                              random() % PdGetFeatureOf(Named(name)).AsEnum()->optionCount)));
        // A precondition: if the planted record failed here, a failure after the fit would say
        // nothing about the fit.
        ASSERT_TRUE(PdVerifyCoreData(core)) << round;
        PdResetConstrainedToInstallableOptions(options, core, nullptr);
        // Verification works on a copy, so the comparison afterwards shows whether it had to alter
        // anything.
        PdCoreData verified = core;
        EXPECT_TRUE(PdVerifyCoreData(verified)) << round;
        EXPECT_TRUE(SameBytes(core, verified)) << round;
    }
}

TEST(InstallableOptionsFit, DerivationListsOptionsBeforeSettings) {
    // The stacker expected below comes from a search that starts at the top; after another test's
    // choice the next equally good row might win.
    PdResetLastInstallableOptionCombination();
    PdInstallableOptions options;
    PdCoreData core = PdGetCoreDefaults();
    PdResetConstrainedToInstallableOptions(options, core, nullptr);
    // A staple position without a stapler, planted after the first fit, so fitting the record to
    // the derived options has a setting to reset.
    InstallableOptionsFitSet(core, PdV<DtStaple>(PdStaple_e::k1StapleLeft));
    options.Member<DtThirdPartyFinisher>().Set(PdThirdPartyFinisher_e::kPresent);
    std::list<PdDataTraitReference> changed;
    // The address must be that of the member inside this options object, set just before the call.
    PdDeriveInstallableOptions(core, options, &options.Member<DtThirdPartyFinisher>(), &changed);
    EXPECT_EQ(options.Member<DtStacker>().Enum(), PdStacker_e::kCV_LS10);
    EXPECT_EQ(core.Member<DtStaple>().Enum(), PdStaple_e::kNone);
    ASSERT_FALSE(changed.empty());
    EXPECT_TRUE(changed.front() == PdDataTraitReference(options.Member<DtStacker>()));
    // The first entry refers to an option, which Names cannot find in the settings record, so it
    // is removed before the settings are named.
    changed.pop_front();
    EXPECT_EQ(Names(changed, core).front(), "Staple");
}

}  // namespace
