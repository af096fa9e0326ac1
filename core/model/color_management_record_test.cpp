#include "core/model/color_management_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/model/core_data_members.h"
#include "core/model/defaults.h"
#include "core/model/testing/case_value.h"

namespace {

// The enumeration fields' upper bounds as the record's description gives them.
std::vector<PdCaseValue> const kBounds = {
    PdV<DtPaperSimulation>(PdPaperSimulation_e::kTrue),
    PdV<DtPaperTypeLink>(PdPaperTypeLink_e::kTrue),
    PdV<DtRGBConversion>(PdRGBConversion_e::kSource),
    PdV<DtCMYKConversion>(PdCMYKConversion_e::kSimulation),
    PdV<DtRGBRenderingIntentImage>(PdRGBRenderingIntentImage_e::kSaturation),
    PdV<DtRGBRenderingIntentText>(PdRGBRenderingIntentText_e::kSaturation),
    PdV<DtRGBRenderingIntentGraphics>(PdRGBRenderingIntentGraphics_e::kSaturation),
    PdV<DtGrayReplacementRgb>(PdGrayReplacementRgb_e::kAll),
    PdV<DtGrayReplacementCmyk>(PdGrayReplacementCmyk_e::kAll),
    PdV<DtPureBlack>(PdPureBlack_e::kTextGraphics),
    PdV<DtBlackOverprint>(PdBlackOverprint_e::kTrue),
    PdV<DtCompositeOverprint>(PdCompositeOverprint_e::kQuality),
    PdV<DtSpotColor>(PdSpotColor_e::kTrue),
    PdV<DtAlternativeColor>(PdAlternativeColor_e::kTrue),
    PdV<DtUseEmbeddedProfileRgb>(PdUseEmbeddedProfileRgb_e::kTrue),
    PdV<DtUseEmbeddedProfileCmyk>(PdUseEmbeddedProfileCmyk_e::kTrue),
    PdV<DtRGBSimulation>(PdRGBSimulation_e::kTrue),
    PdV<DtPdfxOutputIntent>(PdPdfxOutputIntent_e::kTrue),
    PdV<DtUseColorConfigurationSettings>(PdUseColorConfigurationSettings_e::kTrue),
};

unsigned StateOf(PdColorFieldState const& state) { return state.Get(); }

template <typename Dt>
unsigned BoundOf() {
    auto const bound = std::ranges::find(kBounds, &PdGetCoreDataMember<Dt>(),
                                         [](PdCaseValue const& v) { return &v.Member(); });
    if (bound == kBounds.end()) throw std::out_of_range(PdGetCoreDataMember<Dt>().name);
    return static_cast<unsigned>(bound->Number());
}

template <typename Dt>
void CheckEnumSetter(char const* name, PdColorField<Dt>& field,
                     std::function<void(unsigned char)> const& set) {
    unsigned const bound = BoundOf<Dt>();
    unsigned char const before = field.value.Val();
    set(static_cast<unsigned char>(bound + 1));
    EXPECT_EQ(StateOf(field.state), 0u) << name << ": above the bound, also without a value";
    EXPECT_EQ(field.value.Val(), before) << name;
    set(static_cast<unsigned char>(bound));
    EXPECT_EQ(StateOf(field.state), 1u) << name;
    EXPECT_EQ(field.value.Val(), bound) << name;
    set(255);
    EXPECT_EQ(field.value.Val(), bound) << name << ": the old value stays";
    field.state.Set(PdColorFieldChangedByUser);
    set(0);
    EXPECT_EQ(StateOf(field.state), 3u) << name << ": the user's mark stays";
    EXPECT_EQ(field.value.Val(), 0u) << name;
}

std::vector<std::string> Names(PdCoreData const& settings,
                               std::list<PdDataTraitReference> const& traits) {
    std::vector<std::string> names;
    for (PdDataTraitReference const& trait : traits) {
        PdCoreDataMember const* member = PdFindCoreDataMember(settings, trait.Trait());
        names.push_back(member != nullptr ? member->name : "(not a member of the settings)");
    }
    return names;
}

TEST(ColorManagementRecord, ANewRecordHoldsTheResetValuesAndNoValue) {
    PdColorManagementRecord const record;
    EXPECT_FALSE(record.HasAnyValue());
    EXPECT_TRUE(record.ProfileSettings.empty());
#define PD_EXPECT_ENUM(Name)                            \
    EXPECT_EQ(StateOf(record.Name.state), 0u) << #Name; \
    EXPECT_EQ(record.Name.value.Val(), std::string(#Name) == "SpotColor" ? 1u : 0u) << #Name;
    PD_COLOR_RECORD_ENUM_FIELDS(PD_EXPECT_ENUM)
#undef PD_EXPECT_ENUM
    std::map<std::string, std::string> const expected = {
        {"RGBDeviceLinkProfileImage", "DEVICE"},
        {"RGBDeviceLinkProfileText", "DEVICE"},
        {"RGBDeviceLinkProfileGraphics", "DEVICE"},
        {"CMYKDeviceLinkProfileImage", "DEVICE"},
        {"CMYKDeviceLinkProfileText", "DEVICE"},
        {"CMYKDeviceLinkProfileGraphics", "DEVICE"},
        {"RGBSourceProfile", "DEVICE"},
        {"CMYKSimulationProfile", "DEVICE"},
        {"ColorConfigurationPresets", "DEVICE"},
        {"DestinationProfile", "\xFE"},
        {"ToneCurveImage", "OFF"},
        {"ToneCurveTextGraphics", "_SAMEASIMAGE"},
    };
#define PD_EXPECT_TEXT(Name, Option)                                              \
    EXPECT_EQ(StateOf(record.Name.state), 0u) << #Name;                           \
    EXPECT_EQ(std::string(record.Name.value.Val()), expected.at(#Name)) << #Name; \
    EXPECT_EQ(record.Get##Name(), nullptr) << #Name;                              \
    EXPECT_FALSE(record.Is##Name##ChangedByUser()) << #Name;
    PD_COLOR_RECORD_TEXT_FIELDS(PD_EXPECT_TEXT)
#undef PD_EXPECT_TEXT
}

TEST(ColorManagementRecord, EnumerationSettersIgnoreValuesAboveTheirBound) {
    PdColorManagementRecord record;
#define PD_CHECK_SETTER(Name) \
    CheckEnumSetter<Dt##Name>(#Name, record.Name, [&](unsigned char v) { record.Set##Name(v); });
    PD_COLOR_RECORD_ENUM_FIELDS(PD_CHECK_SETTER)
#undef PD_CHECK_SETTER
    PdColorProfileSettings entry;
#define PD_CHECK_SETTER(Name) \
    CheckEnumSetter<Dt##Name>(#Name, entry.Name, [&](unsigned char v) { entry.Set##Name(v); });
    PD_COLOR_PROFILE_SETTINGS_ENUM_FIELDS(PD_CHECK_SETTER)
#undef PD_CHECK_SETTER
}

TEST(ColorManagementRecord, TextSettersCutAtTheFieldAndAWholeCharacter) {
    struct Case {
        char const* what;
        std::string text;
        std::string stored;
    };
    std::string const euro = "\xE2\x82\xAC";
    Case const cases[] = {
        {"a name", "Coated", "Coated"},
        {"the empty text", "", ""},
        {"200 characters", std::string(200, 'p'), std::string(124, 'p')},
        {"a character across the cut", std::string(122, 'p') + euro, std::string(122, 'p')},
        {"a character that just fits", std::string(121, 'p') + euro, std::string(121, 'p') + euro},
        {"the destination's option code", "\xFE", "\xFE"},
        {"a NUL inside", std::string("ab\0cd", 5), "ab"},
        {"too long and no UTF-8", std::string(130, '\xFF'), std::string(124, '?')},
    };
    for (Case const& c : cases) {
        PdColorManagementRecord record;
        record.SetRGBSourceProfile(c.text);
        EXPECT_EQ(std::string(record.GetRGBSourceProfile()), c.stored) << c.what;
        EXPECT_EQ(std::string(record.RGBSourceProfile.value.Val() + c.stored.size(),
                              125 - c.stored.size()),
                  std::string(125 - c.stored.size(), '\0'))
            << c.what << ": zero behind";
        EXPECT_EQ(StateOf(record.RGBSourceProfile.state), 1u) << c.what;
    }
    PdColorManagementRecord record;
    record.SetColorConfigurationPresets("1234567");
    EXPECT_STREQ(record.GetColorConfigurationPresets(), "123456");
    record.ToneCurveImage.state.Set(PdColorFieldChangedByUser);
    record.SetToneCurveImage("Curve");
    EXPECT_TRUE(record.IsToneCurveImageChangedByUser());
    EXPECT_STREQ(record.GetToneCurveImage(), "Curve");

    PdColorProfileSettings entry;
    entry.SetToneCurveTextGraphics(std::string(130, 'c'));
    EXPECT_EQ(std::string(entry.ToneCurveTextGraphics.value.Val()), std::string(124, 'c'));
    EXPECT_EQ(StateOf(entry.ToneCurveTextGraphics.state), 1u);
}

TEST(ColorManagementRecord, ALookedUpEntryHoldsDefaultsButNoValue) {
    PdColorManagementRecord record;
    PdColorProfileSettings const& entry = record.ProfileSettings[4];
    EXPECT_EQ(entry.SpotColor.value.Val(), 1u);
    EXPECT_EQ(entry.UseColorConfigurationSettings.value.Val(), 1u);
    EXPECT_EQ(entry.PureBlack.value.Val(), 0u);
    EXPECT_STREQ(entry.ToneCurveImage.value.Val(), "OFF");
    EXPECT_STREQ(entry.ToneCurveTextGraphics.value.Val(), "_SAMEASIMAGE");
    EXPECT_FALSE(record.HasAnyValue());
    record.ProfileSettings[9].SetToneCurveImage("Curve");
    EXPECT_TRUE(record.HasAnyValue());
    // A field marked by the user alone holds no value.
    PdColorManagementRecord marked;
    marked.PureBlack.state.Set(PdColorFieldChangedByUser);
    EXPECT_FALSE(marked.HasAnyValue());
    marked.SetDestinationProfile("Press");
    EXPECT_TRUE(marked.HasAnyValue());
}

TEST(ColorManagementRecord, ResetWithAnotherRecordForgetsOnlyItsUserMarks) {
    PdColorManagementRecord device;
    device.SetPureBlack(2);
    device.PureBlack.state.Set(PdColorFieldChangedByUser);
    device.SetRGBSourceProfile("sRGB");
    device.RGBSourceProfile.state.Set(PdColorFieldChangedByUser);
    device.CMYKConversion.state.Set(PdColorFieldChangedByUser);
    device.ProfileSettings[3].SetSpotColor(0);
    device.ProfileSettings[3].SpotColor.state.Set(PdColorFieldChangedByUser);
    device.ProfileSettings[3].ToneCurveImage.state.Set(PdColorFieldChangedByUser);

    PdColorManagementRecord panel;
    panel.SetPureBlack(1);
    panel.ProfileSettings[3].SetSpotColor(1);
    panel.Reset(&device);

    EXPECT_FALSE(panel.HasAnyValue());
    EXPECT_TRUE(panel.ProfileSettings.empty());
    EXPECT_EQ(panel.PureBlack.value.Val(), 0u);
    EXPECT_EQ(StateOf(device.PureBlack.state), 1u);
    EXPECT_EQ(device.PureBlack.value.Val(), 2u);
    EXPECT_EQ(StateOf(device.RGBSourceProfile.state), 1u);
    EXPECT_STREQ(device.RGBSourceProfile.value.Val(), "sRGB");
    EXPECT_EQ(StateOf(device.CMYKConversion.state), 0u);
    ASSERT_EQ(device.ProfileSettings.size(), 1u);
    EXPECT_EQ(StateOf(device.ProfileSettings[3].SpotColor.state), 1u);
    EXPECT_EQ(device.ProfileSettings[3].SpotColor.value.Val(), 0u);
    EXPECT_EQ(StateOf(device.ProfileSettings[3].ToneCurveImage.state), 0u);

    // Reset with itself is a reset without another record.
    device.Reset(&device);
    PdColorManagementRecord const fresh;
    EXPECT_FALSE(device.HasAnyValue());
    EXPECT_TRUE(device.ProfileSettings.empty());
    EXPECT_EQ(device.PureBlack.value.Val(), fresh.PureBlack.value.Val());
    EXPECT_STREQ(device.RGBSourceProfile.value.Val(), "DEVICE");
}

// MatchesCoreData over the settings' modes and conversions.
class ColorRecordMatch : public ::testing::Test {
protected:
    ColorRecordMatch() {
        settings = PdGetCoreDefaults();
        profiles.push_back(PdColorProfileData());
        profiles.back().InitRgbSourceProfile("sRGB");
        profiles.push_back(PdColorProfileData());
        profiles.back().InitColorPreset(5, 0, "Office");
    }
    std::vector<std::string> Match(bool withPdfx, bool expected) {
        differing = {settings.Member<DtNumCopies>()};  // cleared first
        EXPECT_EQ(record.MatchesCoreData(settings, profiles, withPdfx, differing), expected);
        return Names(settings, differing);
    }
    template <typename Dt>
    void Set(typename Dt::ConstMember_t value) {
        settings.Member<Dt>().Set(value);
    }

    PdCoreData settings;
    PdColorProfiles_t profiles;
    PdColorManagementRecord record;
    std::list<PdDataTraitReference> differing;
};

using Names_t = std::vector<std::string>;

TEST_F(ColorRecordMatch, AModeTheSettingsCannotHold) {
    record.SetPureBlack(1);
    settings.Member<DtColorManagement>().SetVal(2);
    EXPECT_EQ(Match(true, false), Names_t{});
}

TEST_F(ColorRecordMatch, PresetMode) {
    Set<DtColorManagement>(PdColorManagement_e::kByProfile);
    Set<DtColorConfigurationPresets>("OFF");
    record.ProfileSettings[5].SetPureBlack(2);
    EXPECT_EQ(Match(true, true), Names_t{}) << "no preset selected, the preset field unflagged";

    record.SetColorConfigurationPresets("DEVICE");
    EXPECT_EQ(Match(true, false), Names_t{"ColorConfigurationPresets"});

    Set<DtColorConfigurationPresets>("5");
    record.SetColorConfigurationPresets("5");
    record.ProfileSettings.clear();
    EXPECT_EQ(Match(true, false), Names_t{}) << "the selected preset has no entry";

    PdColorProfileSettings& entry = record.ProfileSettings[5];
    EXPECT_EQ(Match(true, true), Names_t{}) << "an entry without values";
    Set<DtPureBlack>(PdPureBlack_e::kOff);
    Set<DtGrayReplacementRgb>(PdGrayReplacementRgb_e::kOff);
    Set<DtPdfxOutputIntent>(PdPdfxOutputIntent_e::kFalse);
    Set<DtUseColorConfigurationSettings>(PdUseColorConfigurationSettings_e::kTrue);
    entry.SetToneCurveTextGraphics("Soft");
    entry.SetToneCurveImage("Hard");
    entry.SetUseColorConfigurationSettings(0);
    entry.SetPdfxOutputIntent(1);
    entry.SetPureBlack(2);
    entry.SetGrayReplacementRgb(0);
    // The record's own fields take no part in preset mode.
    record.SetRGBConversion(2);
    record.SetSpotColor(0);
    EXPECT_EQ(Match(true, false),
              (Names_t{"PureBlack", "PdfxOutputIntent", "UseColorConfigurationSettings",
                       "ToneCurveImage", "ToneCurveTextGraphics"}));
    EXPECT_EQ(Match(false, false), (Names_t{"PureBlack", "UseColorConfigurationSettings",
                                            "ToneCurveImage", "ToneCurveTextGraphics"}));
    // The entry's own comparison appends to what the caller has.
    std::list<PdDataTraitReference> list = {settings.Member<DtNumCopies>()};
    EXPECT_FALSE(entry.MatchesCoreData(settings, false, list));
    EXPECT_EQ(list.size(), 5u);
}

TEST_F(ColorRecordMatch, CustomModeFollowsTheSettingsConversions) {
    // Every field flagged with a value that differs from the defaults' settings.
    record.SetRGBConversion(1);
    record.SetCMYKConversion(1);
#define PD_FLAG_TEXT(Name, Option) record.Set##Name("x");
    PD_COLOR_RECORD_TEXT_FIELDS(PD_FLAG_TEXT)
#undef PD_FLAG_TEXT
    record.SetRGBRenderingIntentImage(2);
    record.SetRGBRenderingIntentText(2);
    record.SetRGBRenderingIntentGraphics(2);
    record.SetRGBSimulation(1);
    record.SetPaperSimulation(1);
    record.SetPaperTypeLink(1);
    record.SetPureBlack(2);
    record.SetBlackOverprint(1);
    record.SetGrayReplacementRgb(2);
    record.SetGrayReplacementCmyk(2);
    record.SetCompositeOverprint(2);
    record.SetSpotColor(0);
    record.SetAlternativeColor(1);
    record.SetUseEmbeddedProfileRgb(1);
    record.SetUseEmbeddedProfileCmyk(1);
    record.SetPdfxOutputIntent(1);
    record.ProfileSettings[5].SetPureBlack(1);

    Names_t const tail = {"PaperTypeLink",       "ToneCurveImage",        "ToneCurveTextGraphics",
                          "PureBlack",           "BlackOverprint",        "GrayReplacementRgb",
                          "GrayReplacementCmyk", "CompositeOverprint",    "SpotColor",
                          "AlternativeColor",    "UseEmbeddedProfileRgb", "UseEmbeddedProfileCmyk"};
    auto const with = [&tail](Names_t head, bool pdfx) {
        head.insert(head.end(), tail.begin(), tail.end());
        if (pdfx) head.push_back("PdfxOutputIntent");
        return head;
    };
    struct Case {
        char const* what;
        unsigned rgb;
        unsigned cmyk;
        unsigned paperTypeLink;
        bool pdfx;
        bool result;
        Names_t differing;
    };
    Case const cases[] = {
        {"both off", 0, 0, 0, false, false, with({"RGBConversion", "CMYKConversion"}, false)},
        {"both off, with the output intent", 0, 0, 0, true, false,
         with({"RGBConversion", "CMYKConversion"}, true)},
        {"RGB source", 2, 0, 0, false, false,
         with({"RGBConversion", "RGBSourceProfile", "RGBRenderingIntentImage",
               "RGBRenderingIntentText", "RGBRenderingIntentGraphics", "RGBSimulation",
               "CMYKConversion", "DestinationProfile"},
              false)},
        {"RGB source with a paper type link", 2, 0, 1, false, false,
         Names_t{"RGBConversion", "RGBSourceProfile", "RGBRenderingIntentImage",
                 "RGBRenderingIntentText", "RGBRenderingIntentGraphics", "RGBSimulation",
                 "CMYKConversion", "ToneCurveImage", "ToneCurveTextGraphics", "PureBlack",
                 "BlackOverprint", "GrayReplacementRgb", "GrayReplacementCmyk",
                 "CompositeOverprint", "SpotColor", "AlternativeColor", "UseEmbeddedProfileRgb",
                 "UseEmbeddedProfileCmyk"}},
        {"device links", 1, 1, 0, false, false,
         with({"RGBDeviceLinkProfileImage", "RGBDeviceLinkProfileText",
               "RGBDeviceLinkProfileGraphics", "CMYKDeviceLinkProfileImage",
               "CMYKDeviceLinkProfileText", "CMYKDeviceLinkProfileGraphics"},
              false)},
        {"CMYK simulation", 0, 2, 0, false, false,
         with({"RGBConversion", "CMYKConversion", "CMYKSimulationProfile", "PaperSimulation",
               "DestinationProfile"},
              false)},
        {"an RGB conversion above 2", 3, 0, 0, false, false, {"RGBConversion"}},
        {"a CMYK conversion above 2",
         1,
         7,
         0,
         false,
         false,
         {"RGBDeviceLinkProfileImage", "RGBDeviceLinkProfileText", "RGBDeviceLinkProfileGraphics",
          "CMYKConversion"}},
    };
    for (Case const& c : cases) {
        settings = PdGetCoreDefaults();
        Set<DtColorManagement>(PdColorManagement_e::kManual);
        settings.Member<DtRGBConversion>().SetVal(static_cast<unsigned char>(c.rgb));
        settings.Member<DtCMYKConversion>().SetVal(static_cast<unsigned char>(c.cmyk));
        settings.Member<DtPaperTypeLink>().SetVal(static_cast<unsigned char>(c.paperTypeLink));
        EXPECT_EQ(Match(c.pdfx, c.result), c.differing) << c.what;
    }
}

TEST_F(ColorRecordMatch, OnlyFlaggedFieldsAreCompared) {
    Set<DtColorManagement>(PdColorManagement_e::kManual);
    record.PureBlack.value.SetVal(2);
    record.PureBlack.state.Set(PdColorFieldChangedByUser);
    record.SetSpotColor(settings.Member<DtSpotColor>().Val());
    record.SetToneCurveImage(settings.Member<DtToneCurveImage>().Val());
    EXPECT_EQ(Match(true, true), Names_t{});
    // A settings text without a terminator equals nothing and is read only within its field.
    std::memset(settings.Member<DtToneCurveImage>().Data(), 'o', 125);
    EXPECT_EQ(Match(true, false), Names_t{"ToneCurveImage"});
}

}  // namespace
