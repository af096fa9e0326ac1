// The CMYK conversion with its profiles, paper simulation and the paper type link.

#include <gtest/gtest.h>

#include <utility>

#include "core/constraints/rules/colour_test_support.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

// The links are given in the order image, graphics, text. The builder is returned unfinished so
// that a case can go on setting other options.
PdCoreDataBuilder Links(PdCoreDataBuilder job, char const* image, char const* graphics,
                        char const* text) {
    return PdWithLinks<DtCMYKDeviceLinkProfileImage, DtCMYKDeviceLinkProfileGraphics,
                       DtCMYKDeviceLinkProfileText>(std::move(job), image, graphics, text);
}

// With the other bodies held, the expected jobs show this body's work alone and needn't be
// consistent: the first case ends in "Manual" with the printer's preset still chosen. The chains
// at the end cover what the other bodies add.
PD_RULE_TEST(CMYKConversionRules, EachConversionBringsItsProfiles,
             PdHoldOtherRuleBodies<DtCMYKConversion>) {
    // One link of each kind, the printer's, a named one and none, so a single run to "Simulation"
    // shows that all three end "OFF". The mapped grayscale start makes the colour resets visible
    // as well.
    PdCoreData const fromByProfile =
        Links(PdGrayscaleMapped(PdPrinterPresetJob()), "DEVICE", "Link B", "OFF").Build();
    // Everything a device link has to withdraw is switched on here: RGB simulation, the paper type
    // link, the simulation profile and the destination profile. Of the links, the two "OFF" ones
    // must become "DEVICE" while "Link B" keeps its name.
    PdCoreData const simulatingManual =
        Links(PdManualColourJob(), "OFF", "Link B", "OFF")
            .Set<DtRGBSimulation>(PdRGBSimulation_e::kTrue)
            .Set<DtPaperTypeLink>(PdPaperTypeLink_e::kTrue)
            .Set<DtCMYKSimulationProfile>("Press")
            .Set<DtDestinationProfile>(PdDestinationProfile_e::kPrinterDefault)
            .Build();
    // The paper type link and a destination profile are set together on purpose, although the
    // link's own rules exclude that. The case can then tell whether the conversion touches each of
    // them. Only the RGB conversion varies: beside "Source" both survive the change to "Off",
    // beside "Off" or "DeviceLink" both go.
    auto const linked = [](PdRGBConversion_e rgb) {
        return PdManualColourJob()
            .Set<DtRGBConversion>(rgb)
            .Set<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)
            .Set<DtCMYKSimulationProfile>("Press")
            .Set<DtPaperTypeLink>(PdPaperTypeLink_e::kTrue)
            .Set<DtDestinationProfile>("Proofer");
    };
    std::vector<PdColourCase<PdCMYKConversion_e>> const cases = {
        {"simulation under ByProfile", fromByProfile, PdCMYKConversion_e::kSimulation,
         Links(PdColourUnmapped(PdCoreDataBuilder(fromByProfile)), "OFF", "OFF", "OFF")
             .Set<DtColorManagement>(PdColorManagement_e::kManual)
             .Set<DtDestinationProfile>(PdDestinationProfile_e::kPrinterDefault)
             .Set<DtCMYKSimulationProfile>(PdCMYKSimulationProfile_e::kPrinterDefault)
             .Build()},
        {"device link under Manual with RGB simulation", simulatingManual,
         PdCMYKConversion_e::kDeviceLink,
         Links(PdCoreDataBuilder(simulatingManual), "DEVICE", "Link B", "DEVICE")
             .Set<DtRGBSimulation>(PdRGBSimulation_e::kFalse)
             .Set<DtPaperTypeLink>(PdPaperTypeLink_e::kFalse)
             .Set<DtDestinationProfile>(PdDestinationProfile_e::kNoSet)
             .Set<DtCMYKSimulationProfile>(PdCMYKSimulationProfile_e::kNoSet)
             .Build()},
        {"off beside RGB source keeps paper type link and destination profile",
         linked(PdRGBConversion_e::kSource).Build(), PdCMYKConversion_e::kOff,
         linked(PdRGBConversion_e::kSource)
             .Set<DtCMYKSimulationProfile>(PdCMYKSimulationProfile_e::kNoSet)
             .Build()},
        {"off beside RGB off", linked(PdRGBConversion_e::kOff).Build(), PdCMYKConversion_e::kOff,
         linked(PdRGBConversion_e::kOff)
             .Set<DtCMYKSimulationProfile>(PdCMYKSimulationProfile_e::kNoSet)
             .Set<DtPaperTypeLink>(PdPaperTypeLink_e::kFalse)
             .Set<DtDestinationProfile>(PdDestinationProfile_e::kNoSet)
             .Build()},
        {"off beside RGB device link", linked(PdRGBConversion_e::kDeviceLink).Build(),
         PdCMYKConversion_e::kOff,
         linked(PdRGBConversion_e::kDeviceLink)
             .Set<DtCMYKSimulationProfile>(PdCMYKSimulationProfile_e::kNoSet)
             .Set<DtPaperTypeLink>(PdPaperTypeLink_e::kFalse)
             .Set<DtDestinationProfile>(PdDestinationProfile_e::kNoSet)
             .Build()},
    };
    // The tested conversion isn't a target, and the expected jobs leave it at its start value:
    // those for "Off" built by the helper above still say "Simulation".
    PdCheckColourCases<DtCMYKConversion>(
        cases,
        PdMembers<DtColorMode, DtCyanMapping, DtMagentaMapping, DtYellowMapping, DtBlackMapping,
                  DtRGBSimulation, DtPaperTypeLink, DtDestinationProfile,
                  DtColorConfigurationPresets, DtCMYKDeviceLinkProfileImage,
                  DtCMYKDeviceLinkProfileGraphics, DtCMYKDeviceLinkProfileText,
                  DtCMYKSimulationProfile>(),
        unit);
}

// Colour management kept "ByProfile" further out: the conversion drops a chosen preset.
PD_RULE_TEST(CMYKConversionRules, ByProfileKeptFurtherOutDropsThePreset,
             PdHoldOtherRuleBodies<DtCMYKConversion>) {
    PdCoreData const start = PdPrinterPresetJob().Build();
    PdRuleRunInputs inputs;
    // Listing colour management as being set keeps the conversion from moving it to "Manual". The
    // preset step then still finds "ByProfile", the one situation in which this body drops the
    // preset itself.
    inputs.beingSet = PdMembers<DtColorManagement>();
    for (PdRulePath const path : kRulePaths) {
        PdCoreData const after =
            PdRunOnPath<DtCMYKConversion>(path, start, PdCMYKConversion_e::kDeviceLink, inputs);
        // The run above takes place on each path either way; only the two checks below are left
        // out.
        if (!unit) continue;
        // The list must match exactly. Colour management is absent because it was held, and the
        // destination profile is absent although a device link clears it, since clearing changed
        // nothing here. The three links appear because they were filled.
        EXPECT_EQ(PdDescribeDifferences(start, after),
                  "ColorConfigurationPresets CMYKConversion CMYKDeviceLinkProfileImage "
                  "CMYKDeviceLinkProfileGraphics CMYKDeviceLinkProfileText");
        // The dropped preset reads "OFF", whereas an unset simulation profile is written "None" in
        // the cases below.
        EXPECT_STREQ(after.Member<DtColorConfigurationPresets>().Val(), "OFF");
    }
}

// The tested values are texts, not enumerators, so the cases can tell a name, an empty name and
// "None" apart.
PD_RULE_TEST(CMYKSimulationProfileRules, AProfileAsksForTheSimulation,
             PdHoldOtherRuleBodies<DtCMYKSimulationProfile>) {
    // Each job starts with the profile "Press", even beside "Off" or "DeviceLink". Such a start
    // isn't consistent, but it leaves the conversion and paper simulation as the only things that
    // vary.
    auto const job = [](PdCMYKConversion_e conversion, PdPaperSimulation_e paper) {
        return PdManualColourJob()
            .Set<DtCMYKConversion>(conversion)
            .Set<DtCMYKSimulationProfile>("Press")
            .Set<DtPaperSimulation>(paper);
    };
    constexpr auto kPaperOn = PdPaperSimulation_e::kTrue;
    constexpr auto kPaperOff = PdPaperSimulation_e::kFalse;
    // A name ends in "Simulation" from "Off" and from "DeviceLink" alike, and leaves paper
    // simulation on if it was on. "None" ends paper simulation in both of its cases, but changes
    // the conversion only where it was "Simulation".
    std::vector<PdColourCase<char const*>> const cases = {
        {"a name beside off", job(PdCMYKConversion_e::kOff, kPaperOff).Build(), "Coated",
         job(PdCMYKConversion_e::kSimulation, kPaperOff).Build()},
        {"DEVICE beside device link", job(PdCMYKConversion_e::kDeviceLink, kPaperOff).Build(),
         "DEVICE", job(PdCMYKConversion_e::kSimulation, kPaperOff).Build()},
        {"an empty name is a name here", job(PdCMYKConversion_e::kOff, kPaperOff).Build(), "",
         job(PdCMYKConversion_e::kSimulation, kPaperOff).Build()},
        {"a name beside simulation", job(PdCMYKConversion_e::kSimulation, kPaperOn).Build(),
         "Coated", job(PdCMYKConversion_e::kSimulation, kPaperOn).Build()},
        {"None ends the simulation and paper simulation",
         job(PdCMYKConversion_e::kSimulation, kPaperOn).Build(), "None",
         job(PdCMYKConversion_e::kOff, kPaperOff).Build()},
        {"None beside device link ends paper simulation",
         job(PdCMYKConversion_e::kDeviceLink, kPaperOn).Build(), "None",
         job(PdCMYKConversion_e::kDeviceLink, kPaperOff).Build()},
    };
    PdCheckColourCases<DtCMYKSimulationProfile>(
        cases, PdMembers<DtCMYKConversion, DtPaperSimulation>(), unit);
}

PD_RULE_TEST(PaperSimulationRules, PaperSimulationNeedsAProfile,
             PdHoldOtherRuleBodies<DtPaperSimulation>) {
    // Grayscale with mappings, so that the colour resets have something to undo. It has no
    // simulation profile, which the first case needs to see one filled in.
    PdCoreDataBuilder const unset = PdGrayscaleMapped(PdManualColourJob());
    // Set is called on a copy because the unset builder is used again by the cases.
    PdCoreDataBuilder const named = PdCoreDataBuilder(unset).Set<DtCMYKSimulationProfile>("Press");
    // The printer's profile is filled in only where none is set; "Press" stays. The conversion
    // isn't expected to move, because the filled profile's own body does that and it is held here.
    // "Off" leaves even the mappings alone.
    std::vector<PdColourCase<PdPaperSimulation_e>> const cases = {
        {"on without a simulation profile", unset.Build(), PdPaperSimulation_e::kTrue,
         PdColourUnmapped(unset)
             .Set<DtCMYKSimulationProfile>(PdCMYKSimulationProfile_e::kPrinterDefault)
             .Build()},
        {"on with a simulation profile", named.Build(), PdPaperSimulation_e::kTrue,
         PdColourUnmapped(named).Build()},
        {"off", unset.Build(), PdPaperSimulation_e::kFalse, unset.Build()},
    };
    PdCheckColourCases<DtPaperSimulation>(
        cases,
        PdMembers<DtColorMode, DtCyanMapping, DtMagentaMapping, DtYellowMapping, DtBlackMapping,
                  DtCMYKSimulationProfile>(),
        unit);
}

PD_RULE_TEST(PaperTypeLinkRules, TheLinkNeedsASimulationAndNoDestinationProfile,
             PdHoldOtherRuleBodies<DtPaperTypeLink>) {
    // This start carries all that switching the link on may take away at once: mappings, a
    // destination profile, a chosen preset and "ByProfile".
    PdCoreDataBuilder const byProfile =
        PdGrayscaleMapped(PdPrinterPresetJob())
            .Set<DtDestinationProfile>(PdDestinationProfile_e::kPrinterDefault);
    // The destination is an enumerator here, so the case with the name "Proofer" sets it
    // afterwards on the returned builder.
    auto const manual = [](PdRGBConversion_e rgb, PdCMYKConversion_e cmyk,
                           PdDestinationProfile_e destination) {
        return PdManualColourJob()
            .Set<DtRGBConversion>(rgb)
            .Set<DtCMYKConversion>(cmyk)
            .Set<DtDestinationProfile>(destination);
    };
    constexpr auto sc_noSet = PdDestinationProfile_e::kNoSet;
    constexpr auto kPrinters = PdDestinationProfile_e::kPrinterDefault;
    constexpr auto kRgbOff = PdRGBConversion_e::kOff;
    constexpr auto kRgbSource = PdRGBConversion_e::kSource;
    constexpr auto sc_on = PdPaperTypeLink_e::kTrue;
    constexpr auto sc_off = PdPaperTypeLink_e::kFalse;
    // In the first case no conversion simulates, so CMYK becomes "Simulation"; the destination
    // profile and the preset go, and only then does "ByProfile" become "Manual". Beside RGB
    // "Source" the CMYK conversion may stay "Off". Switching the link off fills the destination
    // profile beside RGB "Source" or CMYK "Simulation", but not beside a CMYK device link alone,
    // and it never replaces "Proofer".
    std::vector<PdColourCase<PdPaperTypeLink_e>> const cases = {
        {"on under ByProfile with both conversions off", byProfile.Build(), sc_on,
         PdColourUnmapped(byProfile)
             .Set<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)
             .Set<DtDestinationProfile>(sc_noSet)
             .Set<DtColorConfigurationPresets>(PdColorConfigurationPresets_e::kNoSet)
             .Set<DtColorManagement>(PdColorManagement_e::kManual)
             .Build()},
        {"on with both device links",
         manual(PdRGBConversion_e::kDeviceLink, PdCMYKConversion_e::kDeviceLink, sc_noSet).Build(),
         sc_on,
         manual(PdRGBConversion_e::kDeviceLink, PdCMYKConversion_e::kSimulation, sc_noSet).Build()},
        {"on beside RGB source keeps the CMYK conversion",
         manual(kRgbSource, PdCMYKConversion_e::kOff, kPrinters).Build(), sc_on,
         manual(kRgbSource, PdCMYKConversion_e::kOff, sc_noSet).Build()},
        {"off beside RGB source", manual(kRgbSource, PdCMYKConversion_e::kOff, sc_noSet).Build(),
         sc_off, manual(kRgbSource, PdCMYKConversion_e::kOff, kPrinters).Build()},
        {"off beside CMYK simulation",
         manual(kRgbOff, PdCMYKConversion_e::kSimulation, sc_noSet).Build(), sc_off,
         manual(kRgbOff, PdCMYKConversion_e::kSimulation, kPrinters).Build()},
        {"off without a simulation",
         manual(kRgbOff, PdCMYKConversion_e::kDeviceLink, sc_noSet).Build(), sc_off,
         manual(kRgbOff, PdCMYKConversion_e::kDeviceLink, sc_noSet).Build()},
        {"off keeps a named destination profile",
         manual(kRgbSource, PdCMYKConversion_e::kOff, sc_noSet)
             .Set<DtDestinationProfile>("Proofer")
             .Build(),
         sc_off,
         manual(kRgbSource, PdCMYKConversion_e::kOff, sc_noSet)
             .Set<DtDestinationProfile>("Proofer")
             .Build()},
    };
    PdCheckColourCases<DtPaperTypeLink>(
        cases,
        PdMembers<DtColorMode, DtCyanMapping, DtMagentaMapping, DtYellowMapping, DtBlackMapping,
                  DtCMYKConversion, DtDestinationProfile, DtColorConfigurationPresets,
                  DtColorManagement>(),
        unit);
}

// The chains of the CMYK and paper rules with colour management and each other.
PD_RULE_TEST(CMYKConversionChains, EachChangeEndsConsistent, PdColourConversionBodies) {
    // A consistent start: the RGB source profile is named only for "Source", and no destination
    // profile is set because the paper type link is on.
    auto const cmykSimulating = [](PdRGBConversion_e rgb) {
        return PdManualColourJob()
            .Set<DtRGBConversion>(rgb)
            .Set<DtRGBSourceProfile>(rgb == PdRGBConversion_e::kSource ? "sRGB" : "")
            .Set<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)
            .Set<DtCMYKSimulationProfile>("Press")
            .Set<DtPaperTypeLink>(PdPaperTypeLink_e::kTrue);
    };
    // The same settings that the chain for switching paper simulation on ends with. The last chain
    // starts from them and has to arrive back at the plain manual job.
    PdCoreDataBuilder const paperSimulating =
        PdManualColourJob()
            .Set<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)
            .Set<DtCMYKSimulationProfile>(PdCMYKSimulationProfile_e::kPrinterDefault)
            .Set<DtPaperSimulation>(PdPaperSimulation_e::kTrue)
            .Set<DtDestinationProfile>(PdDestinationProfile_e::kPrinterDefault);
    // Here the colour bodies run each other, so the expected jobs include the changed setting and
    // all that follows from it. Switching paper simulation on fills the simulation profile, that
    // asks for "Simulation", and this fills the destination profile because the paper type link is
    // off. In the chain before it the link is on, so "Proofer" is cleared and nothing takes its
    // place. "None" runs the other way: the conversion goes "Off", and its body clears the
    // destination profile.
    std::vector<PdColourChain> const chains = {
        {"simulation from the printer's preset", PdPrinterPresetJob().Build(),
         PdRunOf<DtCMYKConversion>(PdCMYKConversion_e::kSimulation),
         PdPrinterPresetJob()
             .Set<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)
             .Set<DtCMYKSimulationProfile>(PdCMYKSimulationProfile_e::kPrinterDefault)
             .Set<DtColorManagement>(PdColorManagement_e::kManual)
             .Set<DtColorConfigurationPresets>(PdColorConfigurationPresets_e::kNoSet)
             .Set<DtUseColorConfigurationSettings>(PdUseColorConfigurationSettings_e::kFalse)
             .Set<DtDestinationProfile>(PdDestinationProfile_e::kPrinterDefault)
             .Build()},
        {"off beside RGB source keeps the paper type link",
         cmykSimulating(PdRGBConversion_e::kSource).Build(),
         PdRunOf<DtCMYKConversion>(PdCMYKConversion_e::kOff),
         cmykSimulating(PdRGBConversion_e::kSource)
             .Set<DtCMYKConversion>(PdCMYKConversion_e::kOff)
             .Set<DtCMYKSimulationProfile>(PdCMYKSimulationProfile_e::kNoSet)
             .Build()},
        {"off beside RGB off ends the paper type link",
         cmykSimulating(PdRGBConversion_e::kOff).Build(),
         PdRunOf<DtCMYKConversion>(PdCMYKConversion_e::kOff),
         cmykSimulating(PdRGBConversion_e::kOff)
             .Set<DtCMYKConversion>(PdCMYKConversion_e::kOff)
             .Set<DtCMYKSimulationProfile>(PdCMYKSimulationProfile_e::kNoSet)
             .Set<DtPaperTypeLink>(PdPaperTypeLink_e::kFalse)
             .Build()},
        {"the link with both conversions off brings the simulation",
         PdManualColourJob().Set<DtDestinationProfile>("Proofer").Build(),
         PdRunOf<DtPaperTypeLink>(PdPaperTypeLink_e::kTrue),
         PdManualColourJob()
             .Set<DtPaperTypeLink>(PdPaperTypeLink_e::kTrue)
             .Set<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)
             .Set<DtCMYKSimulationProfile>(PdCMYKSimulationProfile_e::kPrinterDefault)
             .Build()},
        {"paper simulation brings a profile and with it the simulation",
         PdManualColourJob().Build(), PdRunOf<DtPaperSimulation>(PdPaperSimulation_e::kTrue),
         PdManualColourJob()
             .Set<DtPaperSimulation>(PdPaperSimulation_e::kTrue)
             .Set<DtCMYKSimulationProfile>(PdCMYKSimulationProfile_e::kPrinterDefault)
             .Set<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)
             .Set<DtDestinationProfile>(PdDestinationProfile_e::kPrinterDefault)
             .Build()},
        {"no simulation profile ends paper simulation and the simulation", paperSimulating.Build(),
         PdRunOf<DtCMYKSimulationProfile>("None"), PdManualColourJob().Build()},
    };
    PdCheckColourChains(chains, unit);
}

}  // namespace
