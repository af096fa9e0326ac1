// Colour management and its presets: the preset block's three groups, which presets reach which,
// and the rules of each colour-management mode.

#include <gtest/gtest.h>

#include "core/constraints/rules/colour_test_support.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

// The number 0 has two names because it means different things in the two settings: no curve for
// images, but "follow the image curve" for text and graphics. Swapping the names would compile and
// still pass, yet the expected values would read wrongly.
constexpr unsigned int kToneCurveNoSet = 0;        // the image tone curve's "OFF"
constexpr unsigned int kToneCurveSameAsImage = 0;  // the other tone curve's "_SAMEASIMAGE"
// Serves only as a start value, so that the return of the text and graphics curve to 0 shows up as
// a change.
constexpr unsigned int kToneCurveOwn = 1;          // its "OFF"

// Every setting of the preset block holding something it changes. The two printer's presets
// want opposite values of colour configuration settings and the embedded RGB profile; `forOff`
// starts them where "OFF" changes them.
PdCoreDataBuilder ContraryToPresets(PdCoreDataBuilder job, bool forOff) {
    // Gray replacement for RGB and pure black need no `forOff` split, because their start values
    // differ from what either printer's preset leaves. RGB gray replacement starts at kAll and
    // ends at kTextGraphics for "OFF" and at kOff for "DEVICE"; pure black starts at kText and
    // ends at kTextGraphics or kOff. A start value equal to its expected value would let a case
    // pass even if the rule never ran. Spot colour starts off, against the trend of its
    // neighbours, because the printer's presets turn it on.
    job.Set<DtColorMode>(PdColorMode_e::kGrayScale)
        .Set<DtPaperTypeLink>(PdPaperTypeLink_e::kTrue)
        .Set<DtDestinationProfile>("Proofer")
        .Set<DtRGBConversion>(PdRGBConversion_e::kSource)
        .Set<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)
        .Set<DtUseCieColor>(PdUseCieColor_e::kTrue)
        .Set<DtCompositeOverprint>(PdCompositeOverprint_e::kQuality)
        .Set<DtBlackOverprint>(PdBlackOverprint_e::kTrue)
        .Set<DtSpotColor>(PdSpotColor_e::kFalse)
        .Set<DtAlternativeColor>(PdAlternativeColor_e::kTrue)
        .Set<DtRGBSimulation>(PdRGBSimulation_e::kTrue)
        .Set<DtToneCurveImage>("Soft")
        .Set<DtToneCurveTextGraphics>(kToneCurveOwn)
        .Set<DtGrayReplacementCmyk>(PdGrayReplacementCmyk_e::kAll)
        .Set<DtGrayReplacementRgb>(PdGrayReplacementRgb_e::kAll)
        .Set<DtPureBlack>(PdPureBlack_e::kText)
        .Set<DtUseEmbeddedProfileCmyk>(PdUseEmbeddedProfileCmyk_e::kTrue)
        .Set<DtUseColorConfigurationSettings>(forOff ? PdUseColorConfigurationSettings_e::kTrue
                                                     : PdUseColorConfigurationSettings_e::kFalse)
        .Set<DtUseEmbeddedProfileRgb>(forOff ? PdUseEmbeddedProfileRgb_e::kFalse
                                             : PdUseEmbeddedProfileRgb_e::kTrue);
    // The builder came in by value, so the caller's job is unchanged and one base can serve many
    // cases.
    return job;
}

// P1 to P6.
PdCoreDataBuilder ChosenPresetApplied(PdCoreDataBuilder job) {
    // These six settings follow any preset except "OFF", so a named preset is expected to write
    // these and leave the other thirteen of the block at their contrary values. The three
    // expectation builders write separate settings, six, eight and five, so they can be nested in
    // any order with the same result.
    job.Set<DtColorMode>(PdColorMode_e::kAuto)
        .Set<DtPaperTypeLink>(PdPaperTypeLink_e::kFalse)
        .Set<DtDestinationProfile>(PdDestinationProfile_e::kNoSet)
        .Set<DtRGBConversion>(PdRGBConversion_e::kOff)
        .Set<DtCMYKConversion>(PdCMYKConversion_e::kOff)
        .Set<DtUseCieColor>(PdUseCieColor_e::kFalse);
    return job;
}

// P7.
PdCoreDataBuilder PrintersPresetApplied(PdCoreDataBuilder job) {
    // These eight settings follow both "OFF" and "DEVICE" but not a named preset. With a name such
    // as "Press proof", composite overprint therefore stays at kQuality and the image tone curve
    // at "Soft".
    job.Set<DtCompositeOverprint>(PdCompositeOverprint_e::kOff)
        .Set<DtBlackOverprint>(PdBlackOverprint_e::kFalse)
        .Set<DtSpotColor>(PdSpotColor_e::kTrue)
        .Set<DtAlternativeColor>(PdAlternativeColor_e::kFalse)
        .Set<DtRGBSimulation>(PdRGBSimulation_e::kFalse)
        .Set<DtToneCurveImage>(kToneCurveNoSet)
        .Set<DtToneCurveTextGraphics>(kToneCurveSameAsImage)
        .Set<DtGrayReplacementCmyk>(PdGrayReplacementCmyk_e::kOff);
    return job;
}

// P8 ("OFF") or P9 ("DEVICE").
PdCoreDataBuilder PresetValuesApplied(PdCoreDataBuilder job, bool forOff) {
    // The flag must match the one given to ContraryToPresets for the same case. With `forOff`
    // true, the configuration settings go from kTrue to kFalse and the embedded RGB profile from
    // kFalse to kTrue; with it false, both go the other way. Only the embedded CMYK profile ends
    // the same for both presets.
    job.Set<DtUseColorConfigurationSettings>(forOff ? PdUseColorConfigurationSettings_e::kFalse
                                                    : PdUseColorConfigurationSettings_e::kTrue)
        .Set<DtGrayReplacementRgb>(forOff ? PdGrayReplacementRgb_e::kTextGraphics
                                          : PdGrayReplacementRgb_e::kOff)
        .Set<DtPureBlack>(forOff ? PdPureBlack_e::kTextGraphics : PdPureBlack_e::kOff)
        .Set<DtUseEmbeddedProfileRgb>(forOff ? PdUseEmbeddedProfileRgb_e::kTrue
                                             : PdUseEmbeddedProfileRgb_e::kFalse)
        .Set<DtUseEmbeddedProfileCmyk>(PdUseEmbeddedProfileCmyk_e::kFalse);
    return job;
}

PdCoreDataBuilder ByProfile(PdCoreDataBuilder job) {
    // Needed in the expected record of a case that starts under Manual, since a named preset or
    // "DEVICE" also moves the job to management by profile. "OFF" does not, so its Manual case
    // leaves this out.
    job.Set<DtColorManagement>(PdColorManagement_e::kByProfile);
    return job;
}

// The settings the preset block sets; colour management, which decides whether it runs, apart.
std::vector<PdCoreDataMember const*> PresetBlockTargets() {
    // These nineteen settings are the ones the three expectation builders write between them. A
    // setting added to one of the builders belongs in this list as well.
    return PdMembers<DtColorMode, DtPaperTypeLink, DtDestinationProfile, DtRGBConversion,
                     DtCMYKConversion, DtUseCieColor, DtCompositeOverprint, DtBlackOverprint,
                     DtSpotColor, DtAlternativeColor, DtRGBSimulation, DtToneCurveImage,
                     DtToneCurveTextGraphics, DtGrayReplacementCmyk,
                     DtUseColorConfigurationSettings, DtGrayReplacementRgb, DtPureBlack,
                     DtUseEmbeddedProfileRgb, DtUseEmbeddedProfileCmyk>();
}

PD_RULE_TEST(ColorConfigurationPresetsRules, EachPresetReachesItsGroups,
             PdHoldOtherRuleBodies<DtColorConfigurationPresets>) {
    // Both modes are needed as starting points, because the effect of a preset depends on the mode
    // it meets: "OFF" changes its groups under ByProfile and nothing else under Manual.
    PdCoreDataBuilder const manual = PdManualColourJob();
    PdCoreDataBuilder const byProfile = PdPrinterPresetJob();
    // Each case holds a name, the start record, the preset to set and the expected record. The
    // expected records do not store the new preset themselves; they describe only its effects. For
    // "OFF" under ByProfile the first group is left out, so the job is expected to stay grayscale
    // and to keep "Proofer" as its destination profile, while the other two groups change. For
    // "DEVICES" the start is built with `forOff` false, because the seventh character is lost and
    // the values of "DEVICE" are what must appear.
    std::vector<PdColourCase<char const*>> const cases = {
        {"a name under Manual", ContraryToPresets(manual, true).Build(), "Press proof",
         ChosenPresetApplied(ByProfile(ContraryToPresets(manual, true))).Build()},
        {"a name under ByProfile", ContraryToPresets(byProfile, true).Build(), "Press proof",
         ChosenPresetApplied(ContraryToPresets(byProfile, true)).Build()},
        {"DEVICE under Manual", ContraryToPresets(manual, false).Build(), "DEVICE",
         PresetValuesApplied(PrintersPresetApplied(
                                 ChosenPresetApplied(ByProfile(ContraryToPresets(manual, false)))),
                             false)
             .Build()},
        {"OFF under ByProfile", ContraryToPresets(byProfile, true).Build(), "OFF",
         PresetValuesApplied(PrintersPresetApplied(ContraryToPresets(byProfile, true)), true)
             .Build()},
        {"OFF under Manual", ContraryToPresets(manual, true).Build(), "OFF",
         ContraryToPresets(manual, true).Build()},
        {"an empty name", ContraryToPresets(byProfile, true).Build(), "",
         ChosenPresetApplied(ContraryToPresets(byProfile, true)).Build()},
        {"a name of bytes above 0x7F", ContraryToPresets(byProfile, true).Build(), "\xC3\x89preuve",
         ChosenPresetApplied(ContraryToPresets(byProfile, true)).Build()},
        // Stored cut to six characters, the name becomes the code of the printer's preset.
        {"a name cut to DEVICE", ContraryToPresets(byProfile, false).Build(), "DEVICES",
         PresetValuesApplied(
             PrintersPresetApplied(ChosenPresetApplied(ContraryToPresets(byProfile, false))), false)
             .Build()},
    };
    PdCheckColourCases<DtColorConfigurationPresets>(cases, PresetBlockTargets(), unit);
}

// While colour management is kept "Manual" by being set in the same change the preset block does
// not run: the printer's preset changes nothing else.
PD_RULE_TEST(ColorConfigurationPresetsRules, ManualKeptFurtherOutStopsTheBlock,
             PdHoldOtherRuleBodies<DtColorConfigurationPresets>) {
    // The start is contrary to the printer's preset in every group, so if the block did run, the
    // difference would list many settings and not just one.
    PdCoreData const start = ContraryToPresets(PdManualColourJob(), false).Build();
    PdRuleRunInputs inputs;
    // Marks colour management as set by the same change. Without this the preset would move the
    // job to ByProfile, as in the "DEVICE under Manual" case, and the block would run.
    inputs.beingSet = PdMembers<DtColorManagement>();
    // The result has to be the same on every path by which a rule can be run.
    for (PdRulePath const path : kRulePaths) {
        PdCoreData const after = PdRunOnPath<DtColorConfigurationPresets>(
            path, start, PdColorConfigurationPresets_e::kPrinterDefault, inputs);
        // The exact comparison is made only in the unit run, where the difference must name the
        // preset and nothing else.
        if (unit) {
            EXPECT_EQ(PdDescribeDifferences(start, after), "ColorConfigurationPresets");
        }
    }
}

// Every setting the colour-management rules change, holding something they change.
PdCoreDataBuilder ContraryToManagement(PdColorManagement_e management) {
    // The argument is the mode the test is about to set, not the mode the record will hold.
    PdCoreDataBuilder job = PdGrayscaleMapped(PdCoreDataBuilder());
    // Starting in the opposite mode makes the later change a real one. The source conversion, the
    // "sRGB" profile and the CMYK simulation belong together: with all three present, Manual lets
    // RGB simulation stay, and each case that removes one of them expects it to go.
    job.Set<DtColorManagement>(management == PdColorManagement_e::kManual
                                   ? PdColorManagement_e::kByProfile
                                   : PdColorManagement_e::kManual)
        .Set<DtColorConfigurationPresets>("Press proof")
        .Set<DtDestinationProfile>("Proofer")
        .Set<DtUseColorConfigurationSettings>(PdUseColorConfigurationSettings_e::kTrue)
        .Set<DtRGBConversion>(PdRGBConversion_e::kSource)
        .Set<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)
        .Set<DtPaperTypeLink>(PdPaperTypeLink_e::kTrue)
        .Set<DtPdfxOutputIntent>(PdPdfxOutputIntent_e::kTrue)
        .Set<DtRGBSimulation>(PdRGBSimulation_e::kTrue)
        .Set<DtRGBSourceProfile>("sRGB")
        .Set<DtGrayReplacementRgb>(PdGrayReplacementRgb_e::kAll);
    // Configuration settings start on, which Manual must turn off, while the ByProfile cases
    // expect them to remain on.
    return job;
}

// What "ByProfile" takes back whatever the preset.
PdCoreDataBuilder ByProfileApplied(PdCoreDataBuilder const& job) {
    // Works on a copy, taken after the grayscale output and the mappings are undone, so `job` can
    // be used again for other cases.
    PdCoreDataBuilder applied = PdColourUnmapped(job);
    // RGB simulation and RGB gray replacement are missing here on purpose: with "Press proof" they
    // stay, and only the case with the printer's preset adds their reset.
    applied.Set<DtDestinationProfile>(PdDestinationProfile_e::kNoSet)
        .Set<DtRGBConversion>(PdRGBConversion_e::kOff)
        .Set<DtCMYKConversion>(PdCMYKConversion_e::kOff)
        .Set<DtPaperTypeLink>(PdPaperTypeLink_e::kFalse)
        .Set<DtPdfxOutputIntent>(PdPdfxOutputIntent_e::kFalse);
    return applied;
}

PD_RULE_TEST(ColorManagementRules, EachModeTakesBackWhatItExcludes,
             PdHoldOtherRuleBodies<DtColorManagement>) {
    PdCoreDataBuilder const byProfile = ContraryToManagement(PdColorManagement_e::kByProfile);
    PdCoreDataBuilder const manual = ContraryToManagement(PdColorManagement_e::kManual);
    // Set changes a builder in place, so the shared const starts have to be copied before a case
    // can vary them.
    auto const copy = [](PdCoreDataBuilder job) { return job; };
    auto const manualApplied = [&](PdCoreDataBuilder job) {
        // Manual is expected to drop only the preset and the configuration settings. The
        // conversions, destination profile, paper type link, output intent and gray replacement
        // keep their contrary values, as do the grayscale output and mappings.
        job.Set<DtColorConfigurationPresets>(PdColorConfigurationPresets_e::kNoSet)
            .Set<DtUseColorConfigurationSettings>(PdUseColorConfigurationSettings_e::kFalse);
        return job;
    };
    // A case that varies its start must repeat that value in the expected record, because
    // manualApplied and ByProfileApplied begin again from the shared start. The five later Manual
    // cases each break one condition for RGB simulation. With kDeviceLink for RGB, for example,
    // the conversion itself stays at kDeviceLink and only the simulation falls to kFalse. As with
    // the presets, the new mode is left out of the expected records.
    std::vector<PdColourCase<PdColorManagement_e>> const cases = {
        {"ByProfile with a named preset keeps RGB simulation", byProfile.Build(),
         PdColorManagement_e::kByProfile, ByProfileApplied(byProfile).Build()},
        {"ByProfile with the printer's preset",
         copy(byProfile).Set<DtColorConfigurationPresets>("DEVICE").Build(),
         PdColorManagement_e::kByProfile,
         ByProfileApplied(byProfile)
             .Set<DtColorConfigurationPresets>("DEVICE")
             .Set<DtRGBSimulation>(PdRGBSimulation_e::kFalse)
             .Set<DtGrayReplacementRgb>(PdGrayReplacementRgb_e::kOff)
             .Build()},
        {"Manual keeps RGB simulation of two simulating conversions", manual.Build(),
         PdColorManagement_e::kManual, manualApplied(manual).Build()},
        {"Manual without a source profile",
         copy(manual).Set<DtRGBSourceProfile>(PdRGBSourceProfile_e::kNoSet).Build(),
         PdColorManagement_e::kManual,
         manualApplied(manual)
             .Set<DtRGBSourceProfile>(PdRGBSourceProfile_e::kNoSet)
             .Set<DtRGBSimulation>(PdRGBSimulation_e::kFalse)
             .Build()},
        {"Manual with RGB conversion off",
         copy(manual).Set<DtRGBConversion>(PdRGBConversion_e::kOff).Build(),
         PdColorManagement_e::kManual,
         manualApplied(manual)
             .Set<DtRGBConversion>(PdRGBConversion_e::kOff)
             .Set<DtRGBSimulation>(PdRGBSimulation_e::kFalse)
             .Build()},
        {"Manual with RGB device link",
         copy(manual).Set<DtRGBConversion>(PdRGBConversion_e::kDeviceLink).Build(),
         PdColorManagement_e::kManual,
         manualApplied(manual)
             .Set<DtRGBConversion>(PdRGBConversion_e::kDeviceLink)
             .Set<DtRGBSimulation>(PdRGBSimulation_e::kFalse)
             .Build()},
        {"Manual with CMYK off",
         copy(manual).Set<DtCMYKConversion>(PdCMYKConversion_e::kOff).Build(),
         PdColorManagement_e::kManual,
         manualApplied(manual)
             .Set<DtCMYKConversion>(PdCMYKConversion_e::kOff)
             .Set<DtRGBSimulation>(PdRGBSimulation_e::kFalse)
             .Build()},
        {"Manual with CMYK device link",
         copy(manual).Set<DtCMYKConversion>(PdCMYKConversion_e::kDeviceLink).Build(),
         PdColorManagement_e::kManual,
         manualApplied(manual)
             .Set<DtCMYKConversion>(PdCMYKConversion_e::kDeviceLink)
             .Set<DtRGBSimulation>(PdRGBSimulation_e::kFalse)
             .Build()},
    };
    // One list covers both modes. The RGB source profile is not in it: it decides whether the
    // simulation may stay, but neither mode is expected to change it here.
    PdCheckColourCases<DtColorManagement>(
        cases,
        PdMembers<DtColorMode, DtCyanMapping, DtMagentaMapping, DtYellowMapping, DtBlackMapping,
                  DtColorConfigurationPresets, DtDestinationProfile,
                  DtUseColorConfigurationSettings, DtRGBConversion, DtCMYKConversion,
                  DtPaperTypeLink, DtPdfxOutputIntent, DtRGBSimulation, DtGrayReplacementRgb>(),
        unit);
}

// The chains of the colour-management rules with the conversions.
PD_RULE_TEST(ColorManagementChains, EachChangeEndsConsistent, PdColourConversionBodies) {
    // The names "sRGB" and "Press" are not among the targets of the preset block, yet the first
    // chain expects both gone. They can go only as a consequence of their conversions being
    // switched off, which is what makes this a chain.
    PdCoreDataBuilder const converting =
        PdManualColourJob()
            .Set<DtRGBConversion>(PdRGBConversion_e::kSource)
            .Set<DtRGBSourceProfile>("sRGB")
            .Set<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)
            .Set<DtCMYKSimulationProfile>("Press")
            .Set<DtDestinationProfile>("Proofer")
            .Set<DtPaperTypeLink>(PdPaperTypeLink_e::kTrue)
            .Set<DtUseCieColor>(PdUseCieColor_e::kTrue)
            .Set<DtGrayReplacementRgb>(PdGrayReplacementRgb_e::kAll)
            .Set<DtPureBlack>(PdPureBlack_e::kText);
    // Configuration settings are on so that leaving the preset for Manual has something to switch
    // off besides the name.
    PdCoreDataBuilder const namedPreset =
        PdPrinterPresetJob()
            .Set<DtColorConfigurationPresets>("Press proof")
            .Set<DtUseColorConfigurationSettings>(PdUseColorConfigurationSettings_e::kTrue);
    // A preset under Manual is a pair that setting Manual would itself break up, so this start is
    // stored directly. It shows that ByProfile keeps a preset already present.
    PdCoreDataBuilder const grayscale =
        PdGrayscaleMapped(PdManualColourJob()).Set<DtColorConfigurationPresets>("DEVICE");
    // Unlike the cases above, an expected record here includes the changed setting itself. Each is
    // a copy of its start with the differences written over it, so a setting not listed is
    // expected to keep its start value. In the second chain only the mode, the preset and the
    // configuration settings differ.
    std::vector<PdColourChain> const chains = {
        {"a preset under Manual manages by profile", converting.Build(),
         PdRunOf<DtColorConfigurationPresets>(PdColorConfigurationPresets_e::kPrinterDefault),
         PdCoreDataBuilder(converting.Build())
             .Set<DtColorConfigurationPresets>(PdColorConfigurationPresets_e::kPrinterDefault)
             .Set<DtColorManagement>(PdColorManagement_e::kByProfile)
             .Set<DtRGBConversion>(PdRGBConversion_e::kOff)
             .Set<DtRGBSourceProfile>(PdRGBSourceProfile_e::kNoSet)
             .Set<DtCMYKConversion>(PdCMYKConversion_e::kOff)
             .Set<DtCMYKSimulationProfile>(PdCMYKSimulationProfile_e::kNoSet)
             .Set<DtDestinationProfile>(PdDestinationProfile_e::kNoSet)
             .Set<DtPaperTypeLink>(PdPaperTypeLink_e::kFalse)
             .Set<DtUseCieColor>(PdUseCieColor_e::kFalse)
             .Set<DtUseColorConfigurationSettings>(PdUseColorConfigurationSettings_e::kTrue)
             .Set<DtGrayReplacementRgb>(PdGrayReplacementRgb_e::kOff)
             .Set<DtPureBlack>(PdPureBlack_e::kOff)
             .Build()},
        {"Manual drops the preset and keeps the conversions", namedPreset.Build(),
         PdRunOf<DtColorManagement>(PdColorManagement_e::kManual),
         PdCoreDataBuilder(namedPreset.Build())
             .Set<DtColorManagement>(PdColorManagement_e::kManual)
             .Set<DtColorConfigurationPresets>(PdColorConfigurationPresets_e::kNoSet)
             .Set<DtUseColorConfigurationSettings>(PdUseColorConfigurationSettings_e::kFalse)
             .Build()},
        {"ByProfile makes a grayscale job colour without mappings", grayscale.Build(),
         PdRunOf<DtColorManagement>(PdColorManagement_e::kByProfile),
         PdColourUnmapped(grayscale)
             .Set<DtColorManagement>(PdColorManagement_e::kByProfile)
             .Set<DtUseColorConfigurationSettings>(PdUseColorConfigurationSettings_e::kTrue)
             .Build()},
    };
    PdCheckColourChains(chains, unit);
}

}  // namespace
