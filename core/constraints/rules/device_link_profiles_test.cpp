/*
 * Runs the same expectations over all six device-link profiles, with each profile described as a
 * type that names its conversion and its two companions. Records are built through that type, so a
 * single table of cases serves RGB and CMYK alike. The first test compares the values after a
 * change, the second the order in which members change, and the third checks on every rule path
 * that the three profiles of a colour space agree. The order of First and Second in a pattern
 * matters to the second test and has to follow the table in the rules.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/colour_option_test_support.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

using DeviceLinkProfilesHold =
    PdHoldOtherRuleBodies<DtRGBDeviceLinkProfileImage, DtRGBDeviceLinkProfileGraphics,
                          DtRGBDeviceLinkProfileText, DtCMYKDeviceLinkProfileImage,
                          DtCMYKDeviceLinkProfileGraphics, DtCMYKDeviceLinkProfileText>;

// The two names differ, so a companion that wrongly took over the chosen name would not pass for
// one that kept its own.
constexpr char kDevice_link_profiles_szProfile[] = "Press link";
constexpr char kOtherProfile[] = "Press link 2";

// One profile, its colour space's conversion and the other two profiles, in the order its rules
// take them.
template <typename P, typename C, typename Q1, typename Q2>
struct Pattern {
    using Profile = P;
    using Conversion = C;
    using First = Q1;
    using Second = Q2;
};

// The pattern is a template argument and there is no call argument to deduce it from, hence the
// explicit operator() call; the template keyword is needed because F is a dependent type.
template <typename F>
void ForEachProfile(F&& f) {
    // First and Second repeat kOtherProfiles from the rules: an image profile takes text before
    // graphics. Swapping them here or there breaks OrderOfTheOtherProfiles, while the cases in
    // EachRule with equal companions would not notice.
    f.template operator()<Pattern<DtRGBDeviceLinkProfileImage, DtRGBConversion,
                                  DtRGBDeviceLinkProfileText, DtRGBDeviceLinkProfileGraphics>>();
    f.template operator()<Pattern<DtRGBDeviceLinkProfileGraphics, DtRGBConversion,
                                  DtRGBDeviceLinkProfileText, DtRGBDeviceLinkProfileImage>>();
    f.template operator()<Pattern<DtRGBDeviceLinkProfileText, DtRGBConversion,
                                  DtRGBDeviceLinkProfileImage, DtRGBDeviceLinkProfileGraphics>>();
    f.template operator()<Pattern<DtCMYKDeviceLinkProfileImage, DtCMYKConversion,
                                  DtCMYKDeviceLinkProfileText, DtCMYKDeviceLinkProfileGraphics>>();
    f.template operator()<Pattern<DtCMYKDeviceLinkProfileGraphics, DtCMYKConversion,
                                  DtCMYKDeviceLinkProfileText, DtCMYKDeviceLinkProfileImage>>();
    f.template operator()<Pattern<DtCMYKDeviceLinkProfileText, DtCMYKConversion,
                                  DtCMYKDeviceLinkProfileImage, DtCMYKDeviceLinkProfileGraphics>>();
}

// A value of a profile: the "NoSet" code, the "PrinterDefault" code or a name.
using Text = char const*;
// The stored texts of the two codes, so that codes and names can share one column of a case table.
Text const sc_noSet = "OFF";
Text const sc_printerDefault = "DEVICE";

// The conversion values as numbers: "Off", "DeviceLink", and "Source" or "Simulation".
constexpr unsigned int sc_nOff = 0, sc_nDeviceLink = 1, kSimulating = 2;

// Sets the two companions and the conversion but not the profile under test, which the caller
// changes afterwards. The number is turned into the conversion's own type: 2 gives the simulating
// value of either colour space.
template <typename Pat>
PdCoreData DeviceLinkProfilesRecord(Text first, Text second, unsigned int conversion) {
    return PdPlainColourJob()
        .template Set<typename Pat::First>(first)
        .template Set<typename Pat::Second>(second)
        .template Set<typename Pat::Conversion>(
            PdValueOfNumber<typename Pat::Conversion>(conversion))
        .Build();
}

// Supplies the member's name for the traces and for the expected order, so neither has to spell it
// out for six profiles.
template <typename Dt>
std::string NameOf() {
    return PdGetCoreDataMember<Dt>().name;
}

PD_RULE_TEST(DeviceLinkProfileRules, EachRule, DeviceLinkProfilesHold) {
    struct Case {
        char const* name;
        Text value;
        Text first, second;
        unsigned int conversion;
        Text firstAfter, secondAfter;
        unsigned int conversionAfter;
    };
    // Companions that are set keep their text, and just the empty ones are filled: "Press link 2"
    // and "OFF" become "Press link 2" and "DEVICE". Setting a profile moves conversion 0 or 2 to
    // 1. Clearing moves 1 to 0 but leaves 2 alone, because the rule replaces nothing but a device
    // link.
    Case const cases[] = {
        {"a name fills the others and links", kDevice_link_profiles_szProfile, sc_noSet, sc_noSet,
         sc_nOff, sc_printerDefault, sc_printerDefault, sc_nDeviceLink},
        {"the printer default ends a simulating conversion", sc_printerDefault, sc_noSet, sc_noSet,
         kSimulating, sc_printerDefault, sc_printerDefault, sc_nDeviceLink},
        {"names of the others stay", kDevice_link_profiles_szProfile, kOtherProfile, sc_noSet,
         sc_nDeviceLink, kOtherProfile, sc_printerDefault, sc_nDeviceLink},
        {"cleared: the others clear and the link ends", sc_noSet, kOtherProfile, sc_printerDefault,
         sc_nDeviceLink, sc_noSet, sc_noSet, sc_nOff},
        {"cleared: a simulating conversion stays", sc_noSet, sc_noSet, sc_printerDefault,
         kSimulating, sc_noSet, sc_noSet, kSimulating},
        {"cleared with all clear", sc_noSet, sc_noSet, sc_noSet, sc_nOff, sc_noSet, sc_noSet,
         sc_nOff},
    };
    // Six cases for each of six profiles. The outer trace names the profile and the inner one the
    // case, so a failure can be placed.
    ForEachProfile([&]<typename Pat>() {
        SCOPED_TRACE(NameOf<typename Pat::Profile>());
        // The profile under test is left out, as the expected record does not carry its new value.
        std::vector<PdCoreDataMember const*> const targets =
            PdMembers<typename Pat::Conversion, typename Pat::First, typename Pat::Second>();
        for (Case const& c : cases) {
            SCOPED_TRACE(c.name);
            PdCheckRuleCase<typename Pat::Profile>(
                DeviceLinkProfilesRecord<Pat>(c.first, c.second, c.conversion), c.value,
                DeviceLinkProfilesRecord<Pat>(c.firstAfter, c.secondAfter, c.conversionAfter),
                targets, unit);
        }
    });
}

// The conversion first, then the other two profiles in the order of the table.
PD_RULE_TEST(DeviceLinkProfileRules, OrderOfTheOtherProfiles, DeviceLinkProfilesHold) {
    // Starts with everything clear and the conversion off, so that setting a name has to change
    // the conversion and both companions, and each of them appears in the order.
    ForEachProfile([&]<typename Pat>() {
        std::string const order = PdChangeOrderAfter<typename Pat::Profile>(
            DeviceLinkProfilesRecord<Pat>(sc_noSet, sc_noSet, sc_nOff),
            kDevice_link_profiles_szProfile);
        // The order is worked out in both kinds of run but compared in the unit run alone, where
        // no other rule can add changes of its own between these.
        if (unit) {
            EXPECT_EQ(order, NameOf<typename Pat::Profile>() + " " +
                                 NameOf<typename Pat::Conversion>() + " " +
                                 NameOf<typename Pat::First>() + " " +
                                 NameOf<typename Pat::Second>());
        }
    });
}

// Whatever a profile is set to and whatever the others hold (a name or code, a member without
// terminator), the three profiles of its colour space end all set or all unset: also with every
// rule in force, while nothing else is being set.
PD_RULE_TEST(DeviceLinkProfileRules, AllSetOrAllUnset, DeviceLinkProfilesHold) {
    // Both codes come first, followed by the texts of the shared name list.
    std::vector<std::string> values = {sc_noSet, sc_printerDefault};
    for (PdProfileName const& name : PdProfileNames()) values.push_back(name.text);
    ForEachProfile([&]<typename Pat>() {
        using P = typename Pat::Profile;
        using Q1 = typename Pat::First;
        using Q2 = typename Pat::Second;
        SCOPED_TRACE(NameOf<P>());
        PdCoreData const clear = DeviceLinkProfilesRecord<Pat>(sc_noSet, sc_noSet, sc_nOff);
        // The third start is mixed on purpose, with one companion set and the other clear, so the
        // rules have to restore agreement and not merely preserve it. The last start leaves both
        // companions without a terminator, one made with 'O', the first letter of "OFF", and one
        // with 0xFF.
        PdCoreData const starts[] = {
            clear,
            DeviceLinkProfilesRecord<Pat>(sc_printerDefault, kOtherProfile, sc_nDeviceLink),
            DeviceLinkProfilesRecord<Pat>(kOtherProfile, sc_noSet, kSimulating),
            PdWithUnterminated<Q2>(PdWithUnterminated<Q1>(clear, 'O'), 0xFF),
        };
        for (PdCoreData const& start : starts) {
            for (std::string const& value : values) {
                SCOPED_TRACE(value);
                for (PdRulePath const path : kRulePaths) {
                    PdCoreData const after = PdRunOnPath<P>(path, start, value.c_str());
                    // Asking whether a profile is set needs parameters even after the change is
                    // over; an empty list says that nothing is being set.
                    std::list<PdDataTraitReference> unused;
                    PdConstrainedSetExParams const params(unused);
                    // Read from the result and not derived from the text passed in, so the check
                    // holds whichever way a text is judged.
                    bool const bSet = PdProfileIsSet<P>(after, params);
                    EXPECT_EQ(PdProfileIsSet<Q1>(after, params), bSet);
                    EXPECT_EQ(PdProfileIsSet<Q2>(after, params), bSet);
                }
            }
        }
    });
}

}  // namespace
