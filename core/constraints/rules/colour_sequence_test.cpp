// Long runs over the colour settings with every rule body in force: every value of every
// colour-management setting in turn, and preset and profile names of every awkward shape. Each
// change leaves what every change must, stores the value as given (texts cut to the member) and
// never reaches the depth limit.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "core/constraints/rules/colour_test_support.h"
#include "core/constraints/testing/every_value.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

// One public change of one setting.
struct Step {
    PdCoreDataMember const* member;
    PdPassValue value;
};

// Every value of each Dt as the whole-engine pass takes them: each option of an enumerated
// setting, for a text its options' codes and a name.
template <typename... Dt>
std::vector<Step> EveryValueOf() {
    std::vector<Step> steps;
    for (PdCoreDataMember const* member : PdMembers<Dt...>()) {
        for (PdPassValue const& value : PdPassValuesOf(*member)) steps.push_back({member, value});
    }
    return steps;
}

// The settings of colour management: presets, conversions, profiles and intents, simulations,
// mappings, black and toner treatment, the RIP, embedded profiles and device links.
std::vector<Step> const& ColourSteps() {
    static std::vector<Step> const steps = EveryValueOf<
        DtColorConfigurationPresets, DtColorManagement, DtRGBConversion, DtRGBRenderingIntentImage,
        DtRGBRenderingIntentGraphics, DtRGBRenderingIntentText, DtRGBSourceProfile, DtRGBSimulation,
        DtCMYKConversion, DtCMYKSimulationProfile, DtPaperSimulation, DtPaperTypeLink,
        DtCyanMapping, DtMagentaMapping, DtYellowMapping, DtBlackMapping, DtPureBlack,
        DtBlackOverprint, DtSpotColor, DtAlternativeColor, DtTonerSave, DtUseCieColor, DtPdfRip,
        DtUsePdfVt2FilePath, DtGrayReplacementCmyk, DtGrayReplacementRgb, DtUseEmbeddedProfileRgb,
        DtUseEmbeddedProfileCmyk, DtPdfxOutputIntent, DtUseColorConfigurationSettings,
        DtDestinationProfile, DtRGBDeviceLinkProfileImage, DtRGBDeviceLinkProfileGraphics,
        DtRGBDeviceLinkProfileText, DtCMYKDeviceLinkProfileImage, DtCMYKDeviceLinkProfileGraphics,
        DtCMYKDeviceLinkProfileText>();
    return steps;
}

// The step through the public wrapper on `core`, checked; a text is stored cut to its member.
void RunStep(PdCoreData& core, Step const& step) {
    PdCoreDataMember const& member = *step.member;
    std::string const text = step.value.text.c_str();
    SCOPED_TRACE(std::string(member.name) + " := " +
                 (step.value.isText ? '"' + text + '"' : std::to_string(step.value.number)));
    PdCoreData const before = core;
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    std::size_t const nStops = PdDepthLimitStops();
    PdConstrainedSetWrapper(member, core, step.value.Get(), params);
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
    EXPECT_EQ(PdDepthLimitStops(), nStops) << "the chain reached the depth limit";
    if (step.value.isText) {
        char const* stored = reinterpret_cast<char const*>(PdGetMemberBytes(core, member));
        EXPECT_EQ(std::string(stored, strnlen(stored, member.size)),
                  text.substr(0, std::min<std::size_t>(text.size(), member.size - 1)));
    } else {
        EXPECT_EQ(PdGetMemberNumber(core, member), step.value.number);
    }
}

TEST(ColourSequence, EveryValueOfEverySettingInTurnFromTheDefaults) {
    PdCoreData core = PdCoreDataBuilder().Build();
    for (Step const& step : ColourSteps()) RunStep(core, step);
    // And back again, from where the first pass ended.
    for (auto step = ColourSteps().rbegin(); step != ColourSteps().rend(); ++step) {
        RunStep(core, *step);
    }
}

// The preset and profile texts of every colour setting.
std::vector<PdCoreDataMember const*> ColourTexts() {
    return PdMembers<DtColorConfigurationPresets, DtRGBSourceProfile, DtCMYKSimulationProfile,
                     DtDestinationProfile, DtRGBDeviceLinkProfileImage,
                     DtRGBDeviceLinkProfileGraphics, DtRGBDeviceLinkProfileText,
                     DtCMYKDeviceLinkProfileImage, DtCMYKDeviceLinkProfileGraphics,
                     DtCMYKDeviceLinkProfileText>();
}

// Names as settings files and job options bring them: longer than any member, empty, beyond
// ASCII, and the codes with something after them.
std::vector<std::string> AwkwardNames() {
    return {std::string(300, 'N'),
            "",
            "\xC3\x89preuve \xE2\x80\x93 \xFF\xFE",
            "OFF ",
            "DEVICE2",
            "\xFF\xFF",
            "None\x80"};
}

// Records from which the names are set: the defaults, and every conversion and simulation on
// under "Manual" colour management.
std::vector<PdCoreData> NameStarts() {
    return {PdCoreDataBuilder().Build(), PdManualColourJob()
                                             .Set<DtRGBConversion>(PdRGBConversion_e::kSource)
                                             .Set<DtRGBSourceProfile>("sRGB")
                                             .Set<DtRGBSimulation>(PdRGBSimulation_e::kTrue)
                                             .Set<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)
                                             .Set<DtCMYKSimulationProfile>("Press")
                                             .Set<DtPaperSimulation>(PdPaperSimulation_e::kTrue)
                                             .Set<DtDestinationProfile>("Proofer")
                                             .Build()};
}

TEST(ColourSequence, NamesOfEveryShapeGoThroughEveryBody) {
    for (PdCoreData const& start : NameStarts()) {
        for (PdCoreDataMember const* member : ColourTexts()) {
            PdCoreData core = start;
            for (std::string const& name : AwkwardNames()) RunStep(core, {member, {0, name, true}});
        }
    }
}

// A record whose texts fill their members to the last byte, without a terminator, as a stored
// record may hold them: every such text counts as a name and is never read past its member.
PdCoreData UnterminatedTexts(PdCoreData core) {
    for (PdCoreDataMember const* member : ColourTexts()) {
        unsigned char* bytes = PdGetMemberBytes(core, *member);
        std::memset(bytes, 'D', member->size);
        std::memcpy(bytes, "DEVICE", std::strlen("DEVICE"));
    }
    return core;
}

TEST(ColourSequence, UnterminatedTextsAreNames) {
    PdCoreData core = UnterminatedTexts(PdCoreDataBuilder().Build());
    for (PdCoreDataMember const* member : ColourTexts()) {
        EXPECT_FALSE(std::memchr(PdGetMemberBytes(core, *member), 0, member->size)) << member->name;
    }
    for (Step const& step : ColourSteps()) {
        if (!step.value.isText) RunStep(core, step);
    }
}

// Under "ByProfile" an unterminated preset is a chosen name: the rules of a chosen preset apply,
// and those of the printer's preset "DEVICE" (the text it starts with) do not.
PD_RULE_TEST(ColourSequence, AnUnterminatedPresetIsAName, PdColourConversionBodies) {
    PdCoreData const start = UnterminatedTexts(
        PdManualColourJob()
            .Set<DtRGBConversion>(PdRGBConversion_e::kDeviceLink)
            .Set<DtGrayReplacementRgb>(PdGrayReplacementRgb_e::kAll)
            .Set<DtUseColorConfigurationSettings>(PdUseColorConfigurationSettings_e::kFalse)
            .Build());
    for (PdRulePath const path : kRulePaths) {
        PdCoreData const after =
            PdRunOnPath<DtColorManagement>(path, start, PdColorManagement_e::kByProfile);
        if (!unit) continue;
        EXPECT_EQ(PdDescribeDifferences(start, after),
                  "ColorManagement RGBConversion RGBDeviceLinkProfileImage "
                  "RGBDeviceLinkProfileGraphics RGBDeviceLinkProfileText RGBSourceProfile "
                  "DestinationProfile");
        EXPECT_EQ(PdGetMemberNumber(after, PdGetCoreDataMember<DtGrayReplacementRgb>()),
                  PdNumberOf(PdGrayReplacementRgb_e::kAll));
    }
}

}  // namespace
