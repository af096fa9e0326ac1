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
#include "core/constraints/testing/rule_cases.h"

namespace {

// One public change of one setting.
struct Step {
    PdCoreDataMember const* member;
    long long number;
    std::string text;  // for a text setting: its code or a name
};

bool IsText(PdCoreDataMember const& member) { return member.storage == PdStorage_e::T; }

// Every value of Dt: each option of an enumerated setting; for a text its two codes and a name.
template <typename Dt>
void AddValuesOf(std::vector<Step>& steps, char const* name) {
    PdCoreDataMember const* member = &PdGetCoreDataMember<Dt>();
    auto const& feature = PdGetFeature<Dt>();
    if (IsText(*member)) {
        steps.push_back({member, 0, PdGetTextOptionCode<Dt>(PdTextOption_e::kNoSet)});
        steps.push_back({member, 0, PdGetTextOptionCode<Dt>(PdTextOption_e::kPrinterDefault)});
        steps.push_back({member, 0, name});
        return;
    }
    for (unsigned long option = 0; option < feature.optionCount; ++option) {
        steps.push_back({member, static_cast<long long>(option), {}});
    }
}

template <typename... Dt>
std::vector<Step> EveryValueOf() {
    std::vector<Step> steps;
    (AddValuesOf<Dt>(steps, "Press proof"), ...);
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

std::string Describe(Step const& step) {
    std::string const value =
        IsText(*step.member) ? '"' + step.text + '"' : std::to_string(step.number);
    return std::string(step.member->name) + " := " + value;
}

// The text a member of `size` bytes keeps of `text`.
std::string Stored(std::string const& text, unsigned long size) {
    return text.substr(0, std::min<std::size_t>(text.size(), size - 1));
}

// The step through the public wrapper on `core`, checked.
void RunStep(PdCoreData& core, Step const& step) {
    SCOPED_TRACE(Describe(step));
    PdCoreData const before = core;
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    std::size_t const nStops = PdDepthLimitStops();
    PdConstrainedValue const value = {step.number,
                                      IsText(*step.member) ? step.text.c_str() : nullptr};
    PdConstrainedSetWrapper(*step.member, core, value, params);
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
    EXPECT_EQ(PdDepthLimitStops(), nStops) << "the chain reached the depth limit";
    if (IsText(*step.member)) {
        char const* stored = reinterpret_cast<char const*>(PdGetMemberBytes(core, *step.member));
        EXPECT_EQ(std::string(stored, strnlen(stored, step.member->size)),
                  Stored(step.text, step.member->size));
    } else {
        EXPECT_EQ(PdGetMemberNumber(core, *step.member), step.number);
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
            for (std::string const& name : AwkwardNames()) RunStep(core, {member, 0, name});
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
        if (!IsText(*step.member)) RunStep(core, step);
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
    for (PdRulePath const path : sc_rulePaths) {
        PdCoreData const after =
            PdRunOnPath<DtColorManagement>(path, start, PdColorManagement_e::kByProfile);
        if (!unit) continue;
        EXPECT_EQ(PdDescribeDifferences(start, after),
                  "ColorManagement RGBConversion RGBDeviceLinkProfileImage "
                  "RGBDeviceLinkProfileGraphics RGBDeviceLinkProfileText RGBSourceProfile "
                  "DestinationProfile");
        EXPECT_EQ(PdGetMemberNumber(after, PdGetCoreDataMember<DtGrayReplacementRgb>()),
                  PdGrayReplacementRgb_e::kAll);
    }
}

}  // namespace
