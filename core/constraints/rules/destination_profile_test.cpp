#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/colour_option_test_support.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

using DestinationProfileHold = PdHoldOtherRuleBodies<DtDestinationProfile>;
using Management = PdColorManagement_e;
using Rgb = PdRGBConversion_e;
using Cmyk = PdCMYKConversion_e;
using Link = PdPaperTypeLink_e;

constexpr char kDestination_profile_szProfile[] = "Press proof";

// A grayscale job under management by profile with the printer's preset, both conversions off.
PdCoreData ByProfileWithPreset() {
    return PdPlainColourJob()
        .Set<DtColorMode>(PdColorMode_e::kGrayScale)
        .Set<DtColorManagement>(Management::kByProfile)
        .Set<DtColorConfigurationPresets>(PdColorConfigurationPresets_e::kPrinterDefault)
        .Set<DtRGBConversion>(Rgb::kOff)
        .Set<DtCMYKConversion>(Cmyk::kOff)
        .Set<DtPaperTypeLink>(Link::kFalse)
        .Build();
}

PdCoreData ManualWith(PdValues const& values) {
    return PdWith(PdPlainColourJob()
                      .Set<DtRGBConversion>(Rgb::kOff)
                      .Set<DtCMYKConversion>(Cmyk::kOff)
                      .Set<DtPaperTypeLink>(Link::kFalse)
                      .Build(),
                  values);
}

std::vector<PdCoreDataMember const*> Targets() {
    return PdMembers<DtColorConfigurationPresets, DtColorManagement, DtColorMode, DtPaperTypeLink,
                     DtRGBConversion, DtCMYKConversion>();
}

// The preset, management, grayscale and simulation a chosen profile brings.
PdCoreData Chosen(PdCoreData const& start) {
    return PdCoreDataBuilder(start)
        .Set<DtColorConfigurationPresets>(PdColorConfigurationPresets_e::kNoSet)
        .Set<DtColorManagement>(Management::kManual)
        .Set<DtColorMode>(PdColorMode_e::kAuto)
        .Set<DtCMYKConversion>(Cmyk::kSimulation)
        .Build();
}

template <typename V>
void CheckChoice(V value, bool unit) {
    PdCoreData const start = ByProfileWithPreset();
    PdCheckRuleCase<DtDestinationProfile>(start, value, Chosen(start), Targets(), unit);
}

// A name and the printer's default both count as a chosen profile.
PD_RULE_TEST(DestinationProfileRules, ChoosingAProfile, DestinationProfileHold) {
    {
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
    PdCoreData const byProfileNoPreset =
        PdCoreDataBuilder(ByProfileWithPreset())
            .Set<DtColorConfigurationPresets>(PdColorConfigurationPresets_e::kNoSet)
            .Build();
    Case const cases[] = {
        {"no preset to drop",
         kDestination_profile_szProfile,
         byProfileNoPreset,
         {PdV<DtColorManagement>(Management::kManual), PdV<DtColorMode>(PdColorMode_e::kAuto),
          PdV<DtCMYKConversion>(Cmyk::kSimulation)}},
        {"a preset under manual management stays",
         kDestination_profile_szProfile,
         PdCoreDataBuilder(ManualWith({}))
             .Set<DtColorConfigurationPresets>(PdColorConfigurationPresets_e::kPrinterDefault)
             .Build(),
         {PdV<DtCMYKConversion>(Cmyk::kSimulation)}},
        {"paper type link off",
         kDestination_profile_szProfile,
         ManualWith({PdV<DtPaperTypeLink>(Link::kTrue)}),
         {PdV<DtPaperTypeLink>(Link::kFalse), PdV<DtCMYKConversion>(Cmyk::kSimulation)}},
        {"an RGB source conversion simulates already",
         kDestination_profile_szProfile,
         ManualWith({PdV<DtRGBConversion>(Rgb::kSource)}),
         {}},
        {"a CMYK device link becomes a simulation",
         kDestination_profile_szProfile,
         ManualWith({PdV<DtCMYKConversion>(Cmyk::kDeviceLink)}),
         {PdV<DtCMYKConversion>(Cmyk::kSimulation)}},
        {"cleared: the CMYK simulation ends",
         nullptr,
         ManualWith({PdV<DtCMYKConversion>(Cmyk::kSimulation)}),
         {PdV<DtCMYKConversion>(Cmyk::kOff)}},
        {"cleared: the RGB source conversion ends",
         nullptr,
         ManualWith({PdV<DtRGBConversion>(Rgb::kSource)}),
         {PdV<DtRGBConversion>(Rgb::kOff)}},
        {"cleared: paper type link keeps both",
         nullptr,
         ManualWith({PdV<DtRGBConversion>(Rgb::kSource), PdV<DtCMYKConversion>(Cmyk::kSimulation),
                     PdV<DtPaperTypeLink>(Link::kTrue)}),
         {}},
        {"cleared under management by profile: nothing else", nullptr, ByProfileWithPreset(), {}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCoreData const start = PdCoreDataBuilder(c.start)
                                     .Set<DtDestinationProfile>(kDestination_profile_szProfile)
                                     .Build();
        PdCoreData const expected = PdWith(start, c.after);
        if (c.value != nullptr) {
            PdCheckRuleCase<DtDestinationProfile>(start, c.value, expected, Targets(), unit);
        } else {
            PdCheckRuleCase<DtDestinationProfile>(start, PdDestinationProfile_e::kNoSet, expected,
                                                  Targets(), unit);
        }
    }
}

}  // namespace
