// Profile and preset texts from outside (settings files, job options) through the colour-option
// rules: any text but a code is a name, a text longer than its member is cut, and a member
// filled to its end without terminator equals no code and is never read past.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/colour_option_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/feature_of.h"

namespace {

template <typename... Dt>
struct SettingList {
    using Hold = PdHoldOtherRuleBodies<Dt...>;

    template <typename F>
    static void ForEach(F&& f) {
        (f.template operator()<Dt>(), ...);
    }
};

using ProfileTexts =
    SettingList<DtDestinationProfile, DtRGBDeviceLinkProfileImage, DtRGBDeviceLinkProfileGraphics,
                DtRGBDeviceLinkProfileText, DtCMYKDeviceLinkProfileImage,
                DtCMYKDeviceLinkProfileGraphics, DtCMYKDeviceLinkProfileText>;

// Every setting whose rules these tests cover, and the texts they read.
using Covered = SettingList<
    DtCyanMapping, DtMagentaMapping, DtYellowMapping, DtBlackMapping, DtPureBlack, DtBlackOverprint,
    DtSpotColor, DtAlternativeColor, DtTonerSave, DtUseCieColor, DtPdfRip, DtUsePdfVt2FilePath,
    DtGrayReplacementCmyk, DtGrayReplacementRgb, DtUseEmbeddedProfileRgb, DtUseEmbeddedProfileCmyk,
    DtPdfxOutputIntent, DtUseColorConfigurationSettings, DtDestinationProfile,
    DtRGBDeviceLinkProfileImage, DtRGBDeviceLinkProfileGraphics, DtRGBDeviceLinkProfileText,
    DtCMYKDeviceLinkProfileImage, DtCMYKDeviceLinkProfileGraphics, DtCMYKDeviceLinkProfileText>;
using ProfileNamesHold = Covered::Hold;

template <typename Dt>
constexpr bool kIsText = std::is_pointer_v<typename Dt::ConstMember_t>;

// The option names and codes the rules rely on.
TEST(ProfileTexts, OptionsAndCodes) {
    auto const test = []<typename Dt>(char const* noSet, char const* printerDefault) {
        using Option = PdTextOptions_t<Dt>;
        auto const& feature = PdGetFeature<Dt>();
        SCOPED_TRACE(PdGetCoreDataMember<Dt>().name);
        EXPECT_STREQ(feature.options[PdNumberOf(Option::kNoSet)].name, "NoSet");
        EXPECT_STREQ(feature.options[PdNumberOf(Option::kPrinterDefault)].name, "PrinterDefault");
        EXPECT_STREQ(PdGetTextOptionCode<Dt>(PdNumberOf(Option::kNoSet)), noSet);
        EXPECT_STREQ(PdGetTextOptionCode<Dt>(PdNumberOf(Option::kPrinterDefault)), printerDefault);
    };
    test.operator()<DtColorConfigurationPresets>("OFF", "DEVICE");
    test.operator()<DtDestinationProfile>("\xFF", "\xFE");
    ProfileTexts::ForEach([&]<typename Dt>() {
        if constexpr (!std::is_same_v<Dt, DtDestinationProfile>) {
            test.operator()<Dt>("OFF", "DEVICE");
        }
    });
}

// A name is stored cut to its member and counts as a profile, never as a code.
PD_RULE_TEST(ProfileTexts, NamesAreProfiles, ProfileNamesHold) {
    ProfileTexts::ForEach([&]<typename Dt>() {
        SCOPED_TRACE(PdGetCoreDataMember<Dt>().name);
        for (PdProfileName const& name : PdProfileNames()) {
            SCOPED_TRACE(name.what);
            for (PdRulePath const path : kRulePaths) {
                PdCoreData const after =
                    PdRunOnPath<Dt>(path, PdPlainColourJob().Build(), name.text.c_str());
                std::string const stored = after.Member<Dt>().Val();
                EXPECT_EQ(stored, name.text.substr(0, Dt::kSize - 1));
                std::list<PdDataTraitReference> unused;
                PdConstrainedSetExParams const params(unused);
                EXPECT_TRUE(PdProfileIsSet<Dt>(after, params));
                EXPECT_FALSE(PdRuleIs<Dt>(after, params, PdTextOptions_t<Dt>::kPrinterDefault));
            }
        }
    });
}

// Every value of every covered setting (one beyond the options, the codes and the names of a
// text) on a job whose profile and preset texts fill their members without terminator: no fault,
// and every change leaves what it must.
PD_RULE_TEST(ProfileTexts, EveryValueOverUnterminatedTexts, ProfileNamesHold) {
    PdCoreData start = PdPlainColourJob().Build();
    PdFillUnterminated<DtColorConfigurationPresets>(start);
    ProfileTexts::ForEach([&]<typename Dt>() { PdFillUnterminated<Dt>(start, 0xFF); });
    PdFillUnterminated<DtRGBSourceProfile>(start);
    PdFillUnterminated<DtCMYKSimulationProfile>(start);
    Covered::ForEach([&]<typename Dt>() {
        SCOPED_TRACE(PdGetCoreDataMember<Dt>().name);
        for (PdRulePath const path : kRulePaths) {
            if constexpr (kIsText<Dt>) {
                using Option = PdTextOptions_t<Dt>;
                for (auto const option : {Option::kNoSet, Option::kPrinterDefault}) {
                    PdRunOnPath<Dt>(path, start, option);
                }
                for (PdProfileName const& name : PdProfileNames()) {
                    PdRunOnPath<Dt>(path, start, name.text.c_str());
                }
            } else {
                for (unsigned int value = 0; value <= PdGetFeature<Dt>().optionCount; ++value) {
                    PdRunOnPath<Dt>(path, start, value);
                }
            }
        }
    });
}

// A preset without terminator is a chosen preset: the rules that drop a chosen preset drop it.
PD_RULE_TEST(ProfileTexts, UnterminatedPresetIsChosen, ProfileNamesHold) {
    PdCoreData const offCode = PdPlainColourJob().Build();
    PdCoreData const byProfile = PdWithUnterminated<DtColorConfigurationPresets>(
        PdCoreDataBuilder(offCode).Set<DtColorManagement>(PdColorManagement_e::kByProfile).Build(),
        'O');
    for (PdRulePath const path : kRulePaths) {
        PdCoreData const cie = PdRunOnPath<DtUseCieColor>(path, byProfile, PdUseCieColor_e::kTrue);
        PdCoreData const destination =
            PdRunOnPath<DtDestinationProfile>(path, byProfile, "Press proof");
        if (!unit) continue;
        EXPECT_STREQ(cie.Member<DtColorConfigurationPresets>().Val(), "OFF");
        EXPECT_STREQ(destination.Member<DtColorConfigurationPresets>().Val(), "OFF");
    }
}

}  // namespace
