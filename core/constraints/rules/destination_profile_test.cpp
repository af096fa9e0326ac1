/*
 * Sets the destination profile on prepared colour jobs and compares the preset, management, colour
 * mode, paper type link and both conversions with what the rules should leave. One test starts
 * from a job in which several rules apply at once and chooses a profile by name and by code. The
 * other goes through a table in which a case starts close to the final state, so that few rules
 * have something to do. The expected record is built from the start plus the listed changes, so a
 * member that moves without being listed fails the case.
 */
#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/colour_option_test_support.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

using DestinationProfileHold = PdHoldOtherRuleBodies<DtDestinationProfile>;

// Serves as the chosen name and, in EachRule, also as the profile that the start already holds.
constexpr char kDestination_profile_szProfile[] = "Press proof";

// A grayscale job under management by profile with the printer's preset, both conversions off.
PdCoreData ByProfileWithPreset() {
    // Four changes are due when a profile is chosen here: the preset goes, management turns
    // manual, grayscale is reset and the CMYK conversion becomes a simulation. Paper type link is
    // off already, so it has its own case in EachRule.
    return PdPlainColourJob()
        .Set<DtColorMode>(PdColorMode_e::kGrayScale)
        .Set<DtColorManagement>(PdColorManagement_e::kByProfile)
        .Set<DtColorConfigurationPresets>(PdColorConfigurationPresets_e::kPrinterDefault)
        .Set<DtRGBConversion>(PdRGBConversion_e::kOff)
        .Set<DtCMYKConversion>(PdCMYKConversion_e::kOff)
        .Set<DtPaperTypeLink>(PdPaperTypeLink_e::kFalse)
        .Build();
}

// Management is not set to kByProfile here, and both conversions and paper type link are off. A
// case names just what differs from that, and the given values are applied last, so they win over
// these settings.
PdCoreData ManualWith(PdValues const& values) {
    return PdWith(PdPlainColourJob()
                      .Set<DtRGBConversion>(PdRGBConversion_e::kOff)
                      .Set<DtCMYKConversion>(PdCMYKConversion_e::kOff)
                      .Set<DtPaperTypeLink>(PdPaperTypeLink_e::kFalse)
                      .Build(),
                  values);
}

// These are the members the rules can change. The profile itself is not among them.
std::vector<PdCoreDataMember const*> Targets() {
    return PdMembers<DtColorConfigurationPresets, DtColorManagement, DtColorMode, DtPaperTypeLink,
                     DtRGBConversion, DtCMYKConversion>();
}

// The preset, management, grayscale and simulation a chosen profile brings.
PdCoreData Chosen(PdCoreData const& start) {
    // The RGB conversion is left as it was: with neither conversion simulating, the rules pick the
    // CMYK one and do not touch RGB.
    return PdCoreDataBuilder(start)
        .Set<DtColorConfigurationPresets>(PdColorConfigurationPresets_e::kNoSet)
        .Set<DtColorManagement>(PdColorManagement_e::kManual)
        .Set<DtColorMode>(PdColorMode_e::kAuto)
        .Set<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)
        .Build();
}

// A template because the value is either a text or a PdDestinationProfile_e code, and both must
// lead to the same record.
template <typename V>
void CheckChoice(V value, bool unit) {
    PdCoreData const start = ByProfileWithPreset();
    PdCheckRuleCase<DtDestinationProfile>(start, value, Chosen(start), Targets(), unit);
}

// A name and the printer's default both count as a chosen profile.
PD_RULE_TEST(DestinationProfileRules, ChoosingAProfile, DestinationProfileHold) {
    {
        // The block ends this trace before the second check, so a failure there is not reported
        // under "a name" as well.
        SCOPED_TRACE("a name");
        CheckChoice(kDestination_profile_szProfile, unit);
    }
    SCOPED_TRACE("the printer default");
    CheckChoice(PdDestinationProfile_e::kPrinterDefault, unit);
}

PD_RULE_TEST(DestinationProfileRules, EachRule, DestinationProfileHold) {
    struct Case {
        char const* name;
        char const* value;  // null: the "NoSet" code
        PdCoreData start;
        PdValues after;
    };
    // The same job without its preset: management must still turn manual, which shows that this
    // step does not depend on a preset being dropped.
    PdCoreData const byProfileNoPreset =
        PdCoreDataBuilder(ByProfileWithPreset())
            .Set<DtColorConfigurationPresets>(PdColorConfigurationPresets_e::kNoSet)
            .Build();
    // A profile needs one simulating conversion, not two: with RGB at kSource the CMYK conversion
    // stays off and the list is empty, while a CMYK kDeviceLink does not count and becomes
    // kSimulation. Under manual management the preset stays, since it is dropped only under
    // kByProfile. When the profile is cleared, kSource and kSimulation go to kOff unless paper
    // type link is on.
    Case const cases[] = {
        {"no preset to drop",
         kDestination_profile_szProfile,
         byProfileNoPreset,
         {PdV<DtColorManagement>(PdColorManagement_e::kManual),
          PdV<DtColorMode>(PdColorMode_e::kAuto),
          PdV<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)}},
        {"a preset under manual management stays",
         kDestination_profile_szProfile,
         PdCoreDataBuilder(ManualWith({}))
             .Set<DtColorConfigurationPresets>(PdColorConfigurationPresets_e::kPrinterDefault)
             .Build(),
         {PdV<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)}},
        {"paper type link off",
         kDestination_profile_szProfile,
         ManualWith({PdV<DtPaperTypeLink>(PdPaperTypeLink_e::kTrue)}),
         {PdV<DtPaperTypeLink>(PdPaperTypeLink_e::kFalse),
          PdV<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)}},
        {"an RGB source conversion simulates already",
         kDestination_profile_szProfile,
         ManualWith({PdV<DtRGBConversion>(PdRGBConversion_e::kSource)}),
         {}},
        {"a CMYK device link becomes a simulation",
         kDestination_profile_szProfile,
         ManualWith({PdV<DtCMYKConversion>(PdCMYKConversion_e::kDeviceLink)}),
         {PdV<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)}},
        {"cleared: the CMYK simulation ends",
         nullptr,
         ManualWith({PdV<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)}),
         {PdV<DtCMYKConversion>(PdCMYKConversion_e::kOff)}},
        {"cleared: the RGB source conversion ends",
         nullptr,
         ManualWith({PdV<DtRGBConversion>(PdRGBConversion_e::kSource)}),
         {PdV<DtRGBConversion>(PdRGBConversion_e::kOff)}},
        {"cleared: paper type link keeps both",
         nullptr,
         ManualWith({PdV<DtRGBConversion>(PdRGBConversion_e::kSource),
                     PdV<DtCMYKConversion>(PdCMYKConversion_e::kSimulation),
                     PdV<DtPaperTypeLink>(PdPaperTypeLink_e::kTrue)}),
         {}},
        {"cleared under management by profile: nothing else", nullptr, ByProfileWithPreset(), {}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // Every start holds a name, so that clearing is a real change. In the other cases the same
        // name is set again, and the rules must still do their work.
        PdCoreData const start = PdCoreDataBuilder(c.start)
                                     .Set<DtDestinationProfile>(kDestination_profile_szProfile)
                                     .Build();
        // This record keeps the old name even for a cleared profile; Targets() leaves the profile
        // out.
        PdCoreData const expected = PdWith(start, c.after);
        if (c.value != nullptr) {
            PdCheckRuleCase<DtDestinationProfile>(start, c.value, expected, Targets(), unit);
        } else {
            // A null value cannot go in as text, so clearing is done with the code.
            PdCheckRuleCase<DtDestinationProfile>(start, PdDestinationProfile_e::kNoSet, expected,
                                                  Targets(), unit);
        }
    }
}

}  // namespace
