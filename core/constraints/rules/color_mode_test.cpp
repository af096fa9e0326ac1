#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/per_page_check_test_support.h"
#include "core/constraints/rules/colour_option_test_support.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

using ColorModeHold = PdHoldOtherRuleBodies<DtColorMode>;

constexpr unsigned int sc_nNoSet = 0;           // option of the preset and destination profile
constexpr unsigned int sc_nPrinterDefault = 1;  // likewise
constexpr unsigned int kOverlay = 5, kAppended = 6, kPrepended = 7, kPageForm = 8;
constexpr unsigned int kNeitherForm = 0;  // a form colour mode that is neither colour nor gray

// Every setting the colour-mode rules turn off, turned on; the preset and colour management by
// profile; an overlay and page-range forms in colour, a grayscale appended job and a prepended
// one of neither mode.
PdCoreData EverythingOn() {
    return PdCoreDataBuilder()
        .Set<DtColorMode>(PdColorMode_e::kColor)
        .Set<DtColorManagement>(PdColorManagement_e::kByProfile)
        .Set<DtColorConfigurationPresets>(sc_nPrinterDefault)
        .Set<DtDateColor>(PdDateColor_e::kRed)
        .Set<DtPageNumberingColor>(PdPageNumberingColor_e::kCyan)
        .Set<DtSetNumberingColor>(PdSetNumberingColor_e::kBlue)
        .Set<DtTrimLineColor>(PdTrimLineColor_e::kMagenta)
        .Set<DtSeparation>(PdSeparation_e::kTrue)
        .Set<DtRGBConversion>(PdRGBConversion_e::kSource)
        .Set<DtRGBSimulation>(PdRGBSimulation_e::kTrue)
        .Set<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)
        .Set<DtPaperSimulation>(PdPaperSimulation_e::kTrue)
        .Set<DtPaperTypeLink>(PdPaperTypeLink_e::kTrue)
        .Set<DtPureBlack>(PdPureBlack_e::kTextGraphics)
        .Set<DtBlackOverprint>(PdBlackOverprint_e::kTrue)
        .Set<DtCompositeOverprint>(PdCompositeOverprint_e::kQuality)
        .Set<DtSpotColor>(PdSpotColor_e::kTrue)
        .Set<DtAlternativeColor>(PdAlternativeColor_e::kTrue)
        .Set<DtUseEmbeddedProfileRgb>(PdUseEmbeddedProfileRgb_e::kTrue)
        .Set<DtUseEmbeddedProfileCmyk>(PdUseEmbeddedProfileCmyk_e::kTrue)
        .Set<DtGrayReplacementRgb>(PdGrayReplacementRgb_e::kAll)
        .Set<DtGrayReplacementCmyk>(PdGrayReplacementCmyk_e::kTextGraphics)
        .Set<DtUseCieColor>(PdUseCieColor_e::kTrue)
        .Set<DtBlurPrevention>(PdBlurPrevention_e::kTrue)
        .Set<DtCyanMapping>(PdCyanMapping_e::kTrue)
        .Set<DtMagentaMapping>(PdMagentaMapping_e::kTrue)
        .Set<DtYellowMapping>(PdYellowMapping_e::kTrue)
        .Set<DtBlackMapping>(PdBlackMapping_e::kTrue)
        .Set<DtTonerSave>(PdTonerSave_e::kStrong)
        .Set<DtPdfxOutputIntent>(PdPdfxOutputIntent_e::kTrue)
        .Set<DtDestinationProfile>("Press proof")
        .Set<DtJobForm>(PdValueOfNumber<DtJobForm>(kOverlay))
        .Set<DtJobFormColorMode>(PdValueOfNumber<DtJobFormColorMode>(kColorForm))
        .Set<DtAppend>(PdValueOfNumber<DtAppend>(kAppended))
        .Set<DtAppendColorMode>(PdValueOfNumber<DtAppendColorMode>(kGrayScaleForm))
        .Set<DtPrepend>(PdValueOfNumber<DtPrepend>(kPrepended))
        .Set<DtPrependColorMode>(PdValueOfNumber<DtPrependColorMode>(kNeitherForm))
        .Set<DtPageSpecificForms>(PdPageRangeFormsBlock(kPageForm).data())
        .Set<DtPageSpecificFormsColorMode>(
            PdValueOfNumber<DtPageSpecificFormsColorMode>(kColorForm))
        .Build();
}

// The settings the rules change, colour management and preset in one public change.
std::vector<PdCoreDataMember const*> ColorModeTargets() {
    std::vector<PdCoreDataMember const*> targets =
        PdMembers<DtColorManagement, DtColorConfigurationPresets, DtDateColor, DtPageNumberingColor,
                  DtSetNumberingColor, DtTrimLineColor, DtSeparation, DtRGBConversion,
                  DtRGBSimulation, DtCMYKConversion, DtPaperSimulation, DtPaperTypeLink,
                  DtPureBlack, DtBlackOverprint, DtCompositeOverprint, DtSpotColor,
                  DtAlternativeColor, DtUseEmbeddedProfileRgb, DtUseEmbeddedProfileCmyk,
                  DtGrayReplacementRgb, DtGrayReplacementCmyk, DtUseCieColor, DtBlurPrevention,
                  DtCyanMapping, DtMagentaMapping, DtYellowMapping, DtBlackMapping, DtTonerSave,
                  DtPdfxOutputIntent, DtDestinationProfile, DtJobForm, DtAppend, DtPrepend,
                  DtPageSpecificForms>();
    return targets;
}

PdFormsBlock const kNoForms{};

// A job whose defaults leave the colour-mode rules nothing to turn off.
PdCoreDataBuilder NothingToTurnOff() {
    PdCoreDataBuilder builder;
    builder.Set<DtColorManagement>(PdColorManagement_e::kManual)
        .Set<DtSpotColor>(PdSpotColor_e::kFalse);
    return builder;
}

PD_RULE_TEST(ColorModeRules, EachModeTurnsOffWhatItExcludes, ColorModeHold) {
    PdCoreData const start = EverythingOn();
    struct Case {
        char const* name;
        PdColorMode_e mode;
        PdCoreData expected;
    };
    Case const cases[] = {
        {"grayscale", PdColorMode_e::kGrayScale,
         PdCoreDataBuilder(start)
             .Set<DtColorManagement>(PdColorManagement_e::kManual)
             .Set<DtDateColor>(PdDateColor_e::kBlack)
             .Set<DtPageNumberingColor>(PdPageNumberingColor_e::kBlack)
             .Set<DtSetNumberingColor>(PdSetNumberingColor_e::kBlack)
             .Set<DtTrimLineColor>(PdTrimLineColor_e::kBlack)
             .Set<DtSeparation>(PdSeparation_e::kFalse)
             .Set<DtRGBConversion>(PdRGBConversion_e::kOff)
             .Set<DtRGBSimulation>(PdRGBSimulation_e::kFalse)
             .Set<DtCMYKConversion>(PdCMYKConversion_e::kOff)
             .Set<DtPaperSimulation>(PdPaperSimulation_e::kFalse)
             .Set<DtPaperTypeLink>(PdPaperTypeLink_e::kFalse)
             .Set<DtPureBlack>(PdPureBlack_e::kOff)
             .Set<DtBlackOverprint>(PdBlackOverprint_e::kFalse)
             .Set<DtCompositeOverprint>(PdCompositeOverprint_e::kOff)
             .Set<DtSpotColor>(PdSpotColor_e::kFalse)
             .Set<DtAlternativeColor>(PdAlternativeColor_e::kFalse)
             .Set<DtUseEmbeddedProfileRgb>(PdUseEmbeddedProfileRgb_e::kFalse)
             .Set<DtUseEmbeddedProfileCmyk>(PdUseEmbeddedProfileCmyk_e::kFalse)
             .Set<DtGrayReplacementRgb>(PdGrayReplacementRgb_e::kOff)
             .Set<DtGrayReplacementCmyk>(PdGrayReplacementCmyk_e::kOff)
             .Set<DtBlurPrevention>(PdBlurPrevention_e::kFalse)
             .Set<DtCyanMapping>(PdCyanMapping_e::kFalse)
             .Set<DtMagentaMapping>(PdMagentaMapping_e::kFalse)
             .Set<DtYellowMapping>(PdYellowMapping_e::kFalse)
             .Set<DtBlackMapping>(PdBlackMapping_e::kFalse)
             .Set<DtTonerSave>(PdTonerSave_e::kOff)
             .Set<DtPdfxOutputIntent>(PdPdfxOutputIntent_e::kFalse)
             .Set<DtDestinationProfile>(sc_nNoSet)
             .Set<DtJobForm>(PdValueOfNumber<DtJobForm>(kNoForm))
             .Set<DtPageSpecificForms>(kNoForms.data())
             .Build()},
        {"auto", PdColorMode_e::kAuto,
         PdCoreDataBuilder(start)
             .Set<DtSeparation>(PdSeparation_e::kFalse)
             .Set<DtUseCieColor>(PdUseCieColor_e::kFalse)
             .Set<DtAppend>(PdValueOfNumber<DtAppend>(kNoForm))
             .Build()},
        {"colour keeps separation", PdColorMode_e::kColor,
         PdCoreDataBuilder(start)
             .Set<DtUseCieColor>(PdUseCieColor_e::kFalse)
             .Set<DtAppend>(PdValueOfNumber<DtAppend>(kNoForm))
             .Build()},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCheckRuleCase<DtColorMode>(start, c.mode, c.expected, ColorModeTargets(), unit);
    }
}

// The first value each multi-valued row tests, and the last, each alone in a grayscale change.
PD_RULE_TEST(ColorModeRules, EveryListedValueOfARowIsTested, ColorModeHold) {
    PdCoreData const start = NothingToTurnOff().Set<DtColorMode>(PdColorMode_e::kAuto).Build();
    std::vector<PdTakeBackCase> cases = PdLaterListedColourValues();
    PdTakeBackCase const more[] = {
        {"date yellow",
         {PdV<DtDateColor>(PdDateColor_e::kYellow)},
         {PdV<DtDateColor>(PdDateColor_e::kBlack)}},
        {"set numbering green",
         {PdV<DtSetNumberingColor>(PdSetNumberingColor_e::kGreen)},
         {PdV<DtSetNumberingColor>(PdSetNumberingColor_e::kBlack)}},
        {"trim line cyan",
         {PdV<DtTrimLineColor>(PdTrimLineColor_e::kCyan)},
         {PdV<DtTrimLineColor>(PdTrimLineColor_e::kBlack)}},
        {"black stays", {PdV<DtDateColor>(PdDateColor_e::kBlack)}, {}},
    };
    cases.insert(cases.end(), std::begin(more), std::end(more));
    for (PdTakeBackCase const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCoreData const before = PdWith(start, c.before);
        PdCheckRuleCase<DtColorMode>(before, PdColorMode_e::kGrayScale, PdWith(before, c.after), {},
                                     unit);
    }
}

// The preset rule sees what the colour-management rule did: the preset is reset only while colour
// management is kept "ByProfile" by being set in the same change.
PD_RULE_TEST(ColorModeRules, PresetResetOnlyWhileColourManagementStaysByProfile, ColorModeHold) {
    PdCoreData const start = NothingToTurnOff()
                                 .Set<DtColorMode>(PdColorMode_e::kColor)
                                 .Set<DtColorManagement>(PdColorManagement_e::kByProfile)
                                 .Set<DtColorConfigurationPresets>(sc_nPrinterDefault)
                                 .Build();
    PdCoreData const manual =
        PdCoreDataBuilder(start).Set<DtColorManagement>(PdColorManagement_e::kManual).Build();
    PdCheckRuleCase<DtColorMode>(start, PdColorMode_e::kGrayScale, manual, {}, unit);

    PdRuleRunInputs inputs;
    inputs.beingSet = PdMembers<DtColorManagement>();
    for (PdRulePath const path : kRulePaths) {
        PdCoreData const after =
            PdRunOnPath<DtColorMode>(path, start, PdColorMode_e::kGrayScale, inputs);
        if (!unit) continue;
        EXPECT_EQ(PdDescribeDifferences(start, after), "ColorMode ColorConfigurationPresets");
        EXPECT_STREQ(after.Member<DtColorConfigurationPresets>().Val(), "OFF");
    }
}

// Unfit forms are dropped in order: the overlay form, then the appended job, then the prepended
// one, then the page-range forms.
PD_RULE_TEST(ColorModeRules, FormsAreDroppedAppendBeforePrepend, ColorModeHold) {
    PdCoreData const start =
        NothingToTurnOff()
            .Set<DtColorMode>(PdColorMode_e::kColor)
            .Set<DtJobForm>(PdValueOfNumber<DtJobForm>(kOverlay))
            .Set<DtJobFormColorMode>(PdValueOfNumber<DtJobFormColorMode>(kColorForm))
            .Set<DtAppend>(PdValueOfNumber<DtAppend>(kAppended))
            .Set<DtAppendColorMode>(PdValueOfNumber<DtAppendColorMode>(kColorForm))
            .Set<DtPrepend>(PdValueOfNumber<DtPrepend>(kPrepended))
            .Set<DtPrependColorMode>(PdValueOfNumber<DtPrependColorMode>(kColorForm))
            .Set<DtPageSpecificForms>(PdPageRangeFormsBlock(kPageForm).data())
            .Set<DtPageSpecificFormsColorMode>(
                PdValueOfNumber<DtPageSpecificFormsColorMode>(kColorForm))
            .Build();
    std::string const order = PdChangeOrderAfter<DtColorMode>(start, PdColorMode_e::kGrayScale);
    if (unit) {
        EXPECT_EQ(order, "ColorMode JobForm Append Prepend PageSpecificForms");
    }
}

// Forms that are not chosen are never touched, whatever their colour mode: no form number, an
// empty page-range list, and a page-range block that does not decode.
PD_RULE_TEST(ColorModeRules, FormsNotChosenStay, ColorModeHold) {
    for (PdFormsBlock const& block : {kNoForms, PdUndecodableFormsBlock()}) {
        PdCoreData const start =
            NothingToTurnOff()
                .Set<DtColorMode>(PdColorMode_e::kColor)
                .Set<DtJobForm>(PdValueOfNumber<DtJobForm>(kNoForm))
                .Set<DtJobFormColorMode>(PdValueOfNumber<DtJobFormColorMode>(kColorForm))
                .Set<DtPageSpecificForms>(block.data())
                .Set<DtPageSpecificFormsColorMode>(
                    PdValueOfNumber<DtPageSpecificFormsColorMode>(kColorForm))
                .Build();
        PdCheckRuleCase<DtColorMode>(start, PdColorMode_e::kGrayScale, start, {}, unit);
    }
}

// The per-page check runs after every rule: the tabs of a job turned grayscale get black text,
// and the per-page list is stored after the overlay form was dropped.
PD_RULE_TEST(ColorModeRules, PerPageSettingsAreCheckedLast, ColorModeHold) {
    PpsOpenCatalogues const open;
    PdCoreData start = PdCoreDataBuilder(PpsBody())
                           .Set<DtColorMode>(PdColorMode_e::kColor)
                           .Set<DtColorManagement>(PdColorManagement_e::kManual)
                           .Set<DtSpotColor>(PdSpotColor_e::kFalse)
                           .Set<DtJobForm>(PdValueOfNumber<DtJobForm>(kOverlay))
                           .Set<DtJobFormColorMode>(PdValueOfNumber<DtJobFormColorMode>(kColorForm))
                           .Build();
    constexpr unsigned char kBlackText = 0, kRedText = 3;  // tab text colours
    PdTrayRanges_t tabs(1, PpsA4Entry());
    tabs.front().m_value.m_nPrintType = PdPPSPrintType_e::kTab;
    tabs.front().m_value.m_tabData.m_nTextColor = kRedText;
    ASSERT_TRUE(PdEncodeFromList(tabs, start.Member<DtPageSpecificTrays>().Data(),
                                 DtPageSpecificTrays::kSize, nullptr));

    PdCoreData after = start;
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, nullptr, after);
    PdConstrainedSetWrapper<DtColorMode>(after, PdColorMode_e::kGrayScale, params);
    EXPECT_EQ(PdCheckConstrainedChange(start, after, changed, params, 0), "");
    if (!unit) return;
    EXPECT_EQ(PdChangedOrder(after, changed), "ColorMode JobForm PageSpecificTrays");
    PdTrayRanges_t stored;
    ASSERT_TRUE(PdDecodeToList(after.Member<DtPageSpecificTrays>().Val(),
                               DtPageSpecificTrays::kSize, stored, false, false));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().m_value.m_tabData.m_nTextColor, kBlackText);
}

}  // namespace
