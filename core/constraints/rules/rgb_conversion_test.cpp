// The RGB conversion with its profiles and intents, the source profile and RGB simulation.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/constraints/rules/colour_test_support.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

// The three intents.
PdCoreDataBuilder Intents(PdCoreDataBuilder job, PdRGBRenderingIntentImage_e image,
                          PdRGBRenderingIntentGraphics_e graphics,
                          PdRGBRenderingIntentText_e text) {
    // `job` is the function's own copy, so the caller's builder keeps its intents. All three are
    // overwritten, also where the start held another value.
    job.Set<DtRGBRenderingIntentImage>(image)
        .Set<DtRGBRenderingIntentGraphics>(graphics)
        .Set<DtRGBRenderingIntentText>(text);
    return job;
}

// Takes the links in the order image, graphics, text. "DEVICE" and "OFF" are the two values the
// rule itself writes; any other text stands for a link chosen by name.
PdCoreDataBuilder RgbConversionLinks(PdCoreDataBuilder job, char const* image, char const* graphics,
                                     char const* text) {
    return PdWithLinks<DtRGBDeviceLinkProfileImage, DtRGBDeviceLinkProfileGraphics,
                       DtRGBDeviceLinkProfileText>(std::move(job), image, graphics, text);
}

// The rows list what the conversion's own rules write and not what follows from those writes. The
// first row, for example, unsets the preset but says nothing of pure black or grey replacement,
// which the chain test further down expects for a similar change.
PD_RULE_TEST(RGBConversionRules, EachConversionBringsItsProfilesAndIntents,
             PdHoldOtherRuleBodies<DtRGBConversion>) {
    // The mixed values let one row show both what changes and what stays. Setting "Source" turns
    // the two "None" intents into saturation and keeps the perceptual one, while all three links
    // end "OFF", the named one included. The grayscale mapping is there to be undone.
    PdCoreData const fromByProfile =
        RgbConversionLinks(
            Intents(PdGrayscaleMapped(PdPrinterPresetJob()), PdRGBRenderingIntentImage_e::kNone,
                    PdRGBRenderingIntentGraphics_e::kPerceptual, PdRGBRenderingIntentText_e::kNone),
            "DEVICE", "Link A", "OFF")
            .Build();
    // Holds everything a device link has to take away under "Manual": two intents, RGB simulation,
    // the source and destination profiles and the paper type link. Of the links, the two that are
    // "OFF" become "DEVICE" and "Link A" stays.
    PdCoreData const simulatingManual =
        RgbConversionLinks(
            Intents(PdManualColourJob(), PdRGBRenderingIntentImage_e::kPerceptual,
                    PdRGBRenderingIntentGraphics_e::kSaturation, PdRGBRenderingIntentText_e::kNone),
            "OFF", "Link A", "OFF")
            .Set<DtRGBSimulation>(PdRGBSimulation_e::kTrue)
            .Set<DtRGBSourceProfile>("sRGB")
            .Set<DtDestinationProfile>(PdDestinationProfile_e::kPrinterDefault)
            .Set<DtPaperTypeLink>(PdPaperTypeLink_e::kTrue)
            .Build();
    // The CMYK conversion simulates as well, so after the RGB conversion goes "Off" there is still
    // a user of the destination profile. "Proofer" and the paper type link stay, while "sRGB" and
    // the three intents go.
    PdCoreData const cmykSimulating =
        Intents(PdManualColourJob(), PdRGBRenderingIntentImage_e::kSaturation,
                PdRGBRenderingIntentGraphics_e::kSaturation,
                PdRGBRenderingIntentText_e::kSaturation)
            .Set<DtRGBConversion>(PdRGBConversion_e::kSource)
            .Set<DtRGBSourceProfile>("sRGB")
            .Set<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)
            .Set<DtPaperTypeLink>(PdPaperTypeLink_e::kTrue)
            .Set<DtDestinationProfile>("Proofer")
            .Build();
    // A row gives the name, the start, the value to set and the expected record. The expected
    // records leave out the new conversion itself: the one for "off beside a CMYK simulation"
    // still holds "Source" from its start. When adding a row, write down only the further changes.
    // The two rows about a named destination profile and the paper type link cover the two ways in
    // which "Source" leaves the destination profile alone.
    std::vector<PdColourCase<PdRGBConversion_e>> const cases = {
        {"source under ByProfile", fromByProfile, PdRGBConversion_e::kSource,
         RgbConversionLinks(Intents(PdColourUnmapped(PdCoreDataBuilder(fromByProfile)),
                                    PdRGBRenderingIntentImage_e::kSaturation,
                                    PdRGBRenderingIntentGraphics_e::kPerceptual,
                                    PdRGBRenderingIntentText_e::kSaturation),
                            "OFF", "OFF", "OFF")
             .Set<DtDestinationProfile>(PdDestinationProfile_e::kPrinterDefault)
             .Set<DtColorConfigurationPresets>(PdColorConfigurationPresets_e::kNoSet)
             .Set<DtRGBSourceProfile>(PdRGBSourceProfile_e::kPrinterDefault)
             .Set<DtColorManagement>(PdColorManagement_e::kManual)
             .Build()},
        {"device link under Manual with RGB simulation", simulatingManual,
         PdRGBConversion_e::kDeviceLink,
         RgbConversionLinks(
             Intents(PdCoreDataBuilder(simulatingManual), PdRGBRenderingIntentImage_e::kNone,
                     PdRGBRenderingIntentGraphics_e::kNone, PdRGBRenderingIntentText_e::kNone),
             "DEVICE", "Link A", "DEVICE")
             .Set<DtPaperTypeLink>(PdPaperTypeLink_e::kFalse)
             .Set<DtDestinationProfile>(PdDestinationProfile_e::kNoSet)
             .Set<DtRGBSourceProfile>(PdRGBSourceProfile_e::kNoSet)
             .Set<DtRGBSimulation>(PdRGBSimulation_e::kFalse)
             .Build()},
        {"off beside a CMYK simulation keeps paper type link and destination profile",
         cmykSimulating, PdRGBConversion_e::kOff,
         Intents(PdCoreDataBuilder(cmykSimulating), PdRGBRenderingIntentImage_e::kNone,
                 PdRGBRenderingIntentGraphics_e::kNone, PdRGBRenderingIntentText_e::kNone)
             .Set<DtRGBSourceProfile>(PdRGBSourceProfile_e::kNoSet)
             .Build()},
        {"source keeps a named destination profile",
         PdManualColourJob().Set<DtDestinationProfile>("Proofer").Build(),
         PdRGBConversion_e::kSource,
         Intents(PdManualColourJob(), PdRGBRenderingIntentImage_e::kSaturation,
                 PdRGBRenderingIntentGraphics_e::kSaturation,
                 PdRGBRenderingIntentText_e::kSaturation)
             .Set<DtDestinationProfile>("Proofer")
             .Set<DtRGBSourceProfile>(PdRGBSourceProfile_e::kPrinterDefault)
             .Build()},
        {"source with paper type link fills no destination profile",
         PdManualColourJob().Set<DtPaperTypeLink>(PdPaperTypeLink_e::kTrue).Build(),
         PdRGBConversion_e::kSource,
         Intents(PdManualColourJob(), PdRGBRenderingIntentImage_e::kSaturation,
                 PdRGBRenderingIntentGraphics_e::kSaturation,
                 PdRGBRenderingIntentText_e::kSaturation)
             .Set<DtPaperTypeLink>(PdPaperTypeLink_e::kTrue)
             .Set<DtRGBSourceProfile>(PdRGBSourceProfile_e::kPrinterDefault)
             .Build()},
        {"off under ByProfile keeps the preset",
         RgbConversionLinks(PdPrinterPresetJob(), "DEVICE", "DEVICE", "Link C").Build(),
         PdRGBConversion_e::kOff, PdPrinterPresetJob().Build()},
    };
    // These are the settings the conversion's rules write, directly or through the shared colour
    // steps; colour mode and the four mappings belong to the resets. The CMYK conversion is
    // missing because these rules only read it.
    PdCheckColourCases<DtRGBConversion>(
        cases,
        PdMembers<DtColorMode, DtCyanMapping, DtMagentaMapping, DtYellowMapping, DtBlackMapping,
                  DtPaperTypeLink, DtDestinationProfile, DtColorConfigurationPresets,
                  DtRGBRenderingIntentImage, DtRGBRenderingIntentGraphics, DtRGBRenderingIntentText,
                  DtRGBDeviceLinkProfileImage, DtRGBDeviceLinkProfileGraphics,
                  DtRGBDeviceLinkProfileText, DtRGBSourceProfile, DtColorManagement,
                  DtRGBSimulation>(),
        unit);
}

// Each intent pulls the conversion the same way: the one table, run for each of the three.
template <typename Intent>
void CheckIntentRules(bool unit) {
    using E = typename Intent::ConstEnumMember_t;
    // The three runs use the same row names, so the setting's name is needed to tell which intent
    // failed.
    SCOPED_TRACE(PdGetCoreDataMember<Intent>().name);
    // The struct sits inside the template because every intent has an enum type of its own, and
    // `intent` must be of that type.
    struct Case {
        char const* name;
        E intent;
        PdRGBConversion_e from, to;
    };
    // The last two rows expect no change. "None" ends only a "Source" conversion, so a device link
    // stays, and a perceptual intent finds "Source" already in place.
    Case const cases[] = {
        {"perceptual beside off", E::kPerceptual, PdRGBConversion_e::kOff,
         PdRGBConversion_e::kSource},
        {"saturation beside off", E::kSaturation, PdRGBConversion_e::kOff,
         PdRGBConversion_e::kSource},
        {"perceptual beside device link", E::kPerceptual, PdRGBConversion_e::kDeviceLink,
         PdRGBConversion_e::kSource},
        {"saturation beside device link", E::kSaturation, PdRGBConversion_e::kDeviceLink,
         PdRGBConversion_e::kSource},
        {"none ends the source conversion", E::kNone, PdRGBConversion_e::kSource,
         PdRGBConversion_e::kOff},
        {"none beside device link", E::kNone, PdRGBConversion_e::kDeviceLink,
         PdRGBConversion_e::kDeviceLink},
        {"perceptual beside source", E::kPerceptual, PdRGBConversion_e::kSource,
         PdRGBConversion_e::kSource},
    };
    std::vector<PdColourCase<E>> rows;
    for (Case const& c : cases) {
        // The start does not take the row's intent, which is the value being set. It differs from
        // the plain "Manual" job only in the conversion.
        PdCoreData const start = PdManualColourJob().Set<DtRGBConversion>(c.from).Build();
        // Where `from` equals `to`, the expected record is the same as the start, so the row also
        // proves that nothing else moves.
        rows.push_back(
            {c.name, start, c.intent, PdCoreDataBuilder(start).Set<DtRGBConversion>(c.to).Build()});
    }
    // The conversion is the only setting an intent's rules write; the other intents follow through
    // the conversion's rules, which the chain test covers.
    PdCheckColourCases<Intent>(rows, PdMembers<DtRGBConversion>(), unit);
}

using IntentBodies = PdHoldOtherRuleBodies<DtRGBRenderingIntentImage, DtRGBRenderingIntentGraphics,
                                           DtRGBRenderingIntentText>;

// One test covers all three intents, so its hold names the three settings where the neighbouring
// tests name one.
PD_RULE_TEST(RGBRenderingIntentRules, EachIntentPullsTheConversion, IntentBodies) {
    CheckIntentRules<DtRGBRenderingIntentImage>(unit);
    CheckIntentRules<DtRGBRenderingIntentGraphics>(unit);
    CheckIntentRules<DtRGBRenderingIntentText>(unit);
}

PD_RULE_TEST(RGBSourceProfileRules, AProfileAsksForTheSourceConversion,
             PdHoldOtherRuleBodies<DtRGBSourceProfile>) {
    // Every row starts with "sRGB" and RGB simulation on, and the expected records come from the
    // same lambda. They therefore keep "sRGB" even where the row sets "Adobe RGB", and RGB
    // simulation stays on unless a row turns it off.
    auto const job = [](PdRGBConversion_e conversion) {
        return PdManualColourJob()
            .Set<DtRGBConversion>(conversion)
            .Set<DtRGBSourceProfile>("sRGB")
            .Set<DtRGBSimulation>(PdRGBSimulation_e::kTrue);
    };
    // The table stores bare pointers, so this string must be declared before it and live until the
    // check has run; a temporary would leave the row with a dangling pointer.
    std::string const longName(300, 'x');
    // The first four rows show that any profile leads to "Source", from "Off" as well as from
    // device link, and that an overlong name counts like a short one. The "none" rows separate two
    // effects. Under "Manual" RGB simulation ends, even beside a device link that itself stays;
    // under "ByProfile" only the "Source" conversion ends and the simulation stays on.
    std::vector<PdColourCase<char const*>> const cases = {
        {"a name beside off", job(PdRGBConversion_e::kOff).Build(), "Adobe RGB",
         job(PdRGBConversion_e::kSource).Build()},
        {"DEVICE beside device link", job(PdRGBConversion_e::kDeviceLink).Build(), "DEVICE",
         job(PdRGBConversion_e::kSource).Build()},
        {"a name longer than the setting", job(PdRGBConversion_e::kOff).Build(), longName.c_str(),
         job(PdRGBConversion_e::kSource).Build()},
        {"a name beside source", job(PdRGBConversion_e::kSource).Build(), "Adobe RGB",
         job(PdRGBConversion_e::kSource).Build()},
        {"none under Manual ends source conversion and RGB simulation",
         job(PdRGBConversion_e::kSource).Build(), "",
         job(PdRGBConversion_e::kOff).Set<DtRGBSimulation>(PdRGBSimulation_e::kFalse).Build()},
        {"none under ByProfile keeps RGB simulation",
         job(PdRGBConversion_e::kSource)
             .Set<DtColorManagement>(PdColorManagement_e::kByProfile)
             .Build(),
         "",
         job(PdRGBConversion_e::kOff)
             .Set<DtColorManagement>(PdColorManagement_e::kByProfile)
             .Build()},
        {"none beside device link", job(PdRGBConversion_e::kDeviceLink).Build(), "",
         job(PdRGBConversion_e::kDeviceLink)
             .Set<DtRGBSimulation>(PdRGBSimulation_e::kFalse)
             .Build()},
    };
    // The source profile's rules write these two settings and no others.
    PdCheckColourCases<DtRGBSourceProfile>(cases, PdMembers<DtRGBConversion, DtRGBSimulation>(),
                                           unit);
}

PD_RULE_TEST(RGBSimulationRules, SimulationUnderManualAsksForBothSimulatingConversions,
             PdHoldOtherRuleBodies<DtRGBSimulation>) {
    // The job is mapped to grayscale in every row, so the colour resets leave a visible trace: the
    // expected records of the "on" rows are unmapped, and the one of the "off" row is not.
    auto const job = [](PdColorManagement_e management, PdRGBConversion_e rgb,
                        PdCMYKConversion_e cmyk) {
        return PdGrayscaleMapped(PdManualColourJob())
            .Set<DtColorManagement>(management)
            .Set<DtRGBConversion>(rgb)
            .Set<DtCMYKConversion>(cmyk);
    };
    // Takes the builder by value, so the start it is made from keeps its conversions and can serve
    // as start and as basis of the expected record in one row.
    auto const simulating = [](PdCoreDataBuilder ended) {
        ended.Set<DtRGBConversion>(PdRGBConversion_e::kSource)
            .Set<DtCMYKConversion>(PdCMYKConversion_e::kSimulation);
        return ended;
    };
    constexpr auto sc_manual = PdColorManagement_e::kManual;
    // No source profile is set here, so the fill shows: the row that turns simulation on expects
    // the printer default.
    PdCoreDataBuilder const bothOff =
        job(sc_manual, PdRGBConversion_e::kOff, PdCMYKConversion_e::kOff);
    // Covers the second `from` value in both loops of the rule. The profile is already "sRGB", and
    // the expected record leaves it so, since only an unset one is filled.
    PdCoreDataBuilder const bothLinked =
        job(sc_manual, PdRGBConversion_e::kDeviceLink, PdCMYKConversion_e::kDeviceLink)
            .Set<DtRGBSourceProfile>("sRGB");
    // Under "ByProfile" both conversions stay "Off" and no source profile is filled. The resets
    // are the one effect left.
    PdCoreDataBuilder const byProfile =
        job(PdColorManagement_e::kByProfile, PdRGBConversion_e::kOff, PdCMYKConversion_e::kOff);
    // The "off" row expects the start unchanged, mapping included, because the rule returns before
    // the resets when the simulation is not on.
    std::vector<PdColourCase<PdRGBSimulation_e>> const cases = {
        {"on under Manual, both conversions off", bothOff.Build(), PdRGBSimulation_e::kTrue,
         simulating(PdColourUnmapped(bothOff))
             .Set<DtRGBSourceProfile>(PdRGBSourceProfile_e::kPrinterDefault)
             .Build()},
        {"on under Manual, both device links, a source profile", bothLinked.Build(),
         PdRGBSimulation_e::kTrue, simulating(PdColourUnmapped(bothLinked)).Build()},
        {"on under ByProfile", byProfile.Build(), PdRGBSimulation_e::kTrue,
         PdColourUnmapped(byProfile).Build()},
        {"off", bothOff.Build(), PdRGBSimulation_e::kFalse, bothOff.Build()},
    };
    // The destination profile and the intents are not listed. They follow from the rules of the
    // two conversions, not from those of RGB simulation, and appear in the chain test below.
    PdCheckColourCases<DtRGBSimulation>(
        cases,
        PdMembers<DtColorMode, DtCyanMapping, DtMagentaMapping, DtYellowMapping, DtBlackMapping,
                  DtCMYKConversion, DtRGBConversion, DtRGBSourceProfile>(),
        unit);
}

// The chains of the RGB rules with colour management, the CMYK conversion and each other.
PD_RULE_TEST(RGBConversionChains, EachChangeEndsConsistent, PdColourConversionBodies) {
    // Here changes run on through the rules of the other colour settings, so the expected records
    // describe the end of the whole chain. Unlike the tables above, they also contain the value
    // that was set. This start has "Source" with no intent at "None" and a named source profile,
    // so whatever ends the conversion must clear all four.
    PdCoreDataBuilder const sourcing =
        Intents(PdManualColourJob(), PdRGBRenderingIntentImage_e::kSaturation,
                PdRGBRenderingIntentGraphics_e::kPerceptual,
                PdRGBRenderingIntentText_e::kSaturation)
            .Set<DtRGBConversion>(PdRGBConversion_e::kSource)
            .Set<DtRGBSourceProfile>("sRGB");
    // Adds a CMYK simulation with its own profile and RGB simulation. When the RGB conversion
    // ends, "Press" and the CMYK conversion must remain, which shows that the RGB rules do not
    // reach over to them.
    PdCoreDataBuilder const cmykSimulating =
        PdCoreDataBuilder(sourcing.Build())
            .Set<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)
            .Set<DtCMYKSimulationProfile>("Press")
            .Set<DtRGBSimulation>(PdRGBSimulation_e::kTrue);
    // What remains once the RGB conversion has ended, whichever setting started it: conversion
    // "Off", no intents, no source profile. Colour management, the CMYK settings and RGB
    // simulation are left as in `job`, so a row that expects the simulation to end adds that
    // itself.
    auto const ended = [&](PdCoreDataBuilder job) {
        return Intents(job, PdRGBRenderingIntentImage_e::kNone,
                       PdRGBRenderingIntentGraphics_e::kNone, PdRGBRenderingIntentText_e::kNone)
            .Set<DtRGBConversion>(PdRGBConversion_e::kOff)
            .Set<DtRGBSourceProfile>(PdRGBSourceProfile_e::kNoSet);
    };
    // Traced for one intent set to "None": its rules turn "Source" into "Off", and the
    // conversion's rules then set the image and text intents from saturation to "None" and clear
    // "sRGB". For RGB simulation under "Manual", the CMYK conversion becomes "Simulation" and the
    // RGB conversion "Source"; the latter then brings three saturation intents and the printer
    // default as source and destination profile. Both chains end because PdChangeRule acts only on
    // the value it is told to replace, so a setting already in its final state starts nothing new.
    std::vector<PdColourChain> const chains = {
        // Under "ByProfile" the conversion leaves the preset "OFF", which brings its own values
        // before colour management turns "Manual".
        {"source from the printer's preset", PdPrinterPresetJob().Build(),
         PdRunOf<DtRGBConversion>(PdRGBConversion_e::kSource),
         Intents(PdPrinterPresetJob(), PdRGBRenderingIntentImage_e::kSaturation,
                 PdRGBRenderingIntentGraphics_e::kSaturation,
                 PdRGBRenderingIntentText_e::kSaturation)
             .Set<DtRGBConversion>(PdRGBConversion_e::kSource)
             .Set<DtColorManagement>(PdColorManagement_e::kManual)
             .Set<DtColorConfigurationPresets>(PdColorConfigurationPresets_e::kNoSet)
             .Set<DtRGBSourceProfile>(PdRGBSourceProfile_e::kPrinterDefault)
             .Set<DtDestinationProfile>(PdDestinationProfile_e::kPrinterDefault)
             .Set<DtUseColorConfigurationSettings>(PdUseColorConfigurationSettings_e::kFalse)
             .Set<DtPureBlack>(PdPureBlack_e::kTextGraphics)
             .Set<DtGrayReplacementRgb>(PdGrayReplacementRgb_e::kTextGraphics)
             .Set<DtUseEmbeddedProfileRgb>(PdUseEmbeddedProfileRgb_e::kTrue)
             .Build()},
        {"device link fills the links, clears the source profile and the intents", sourcing.Build(),
         PdRunOf<DtRGBConversion>(PdRGBConversion_e::kDeviceLink),
         RgbConversionLinks(
             Intents(PdCoreDataBuilder(sourcing.Build()), PdRGBRenderingIntentImage_e::kNone,
                     PdRGBRenderingIntentGraphics_e::kNone, PdRGBRenderingIntentText_e::kNone),
             "DEVICE", "DEVICE", "DEVICE")
             .Set<DtRGBConversion>(PdRGBConversion_e::kDeviceLink)
             .Set<DtRGBSourceProfile>(PdRGBSourceProfile_e::kNoSet)
             .Build()},
        {"one intent none ends the conversion and the other intents", sourcing.Build(),
         PdRunOf<DtRGBRenderingIntentGraphics>(PdRGBRenderingIntentGraphics_e::kNone),
         ended(PdCoreDataBuilder(sourcing.Build())).Build()},
        {"clearing the source profile under Manual ends the conversion and RGB simulation",
         cmykSimulating.Build(), PdRunOf<DtRGBSourceProfile>(""),
         ended(PdCoreDataBuilder(cmykSimulating.Build()))
             .Set<DtRGBSimulation>(PdRGBSimulation_e::kFalse)
             .Build()},
        {"RGB simulation under Manual brings both simulating conversions",
         PdManualColourJob().Build(), PdRunOf<DtRGBSimulation>(PdRGBSimulation_e::kTrue),
         Intents(PdManualColourJob(), PdRGBRenderingIntentImage_e::kSaturation,
                 PdRGBRenderingIntentGraphics_e::kSaturation,
                 PdRGBRenderingIntentText_e::kSaturation)
             .Set<DtRGBSimulation>(PdRGBSimulation_e::kTrue)
             .Set<DtRGBConversion>(PdRGBConversion_e::kSource)
             .Set<DtRGBSourceProfile>(PdRGBSourceProfile_e::kPrinterDefault)
             .Set<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)
             .Set<DtCMYKSimulationProfile>(PdCMYKSimulationProfile_e::kPrinterDefault)
             .Set<DtDestinationProfile>(PdDestinationProfile_e::kPrinterDefault)
             .Build()},
    };
    // No list of changed settings is passed here, unlike in the tables above: a chain is described
    // by its start, the one change that sets it off and the record it must end with.
    PdCheckColourChains(chains, unit);
}

}  // namespace
