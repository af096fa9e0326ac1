#include "core/uistate/layout_rules.h"

namespace {

using L = PdLayout_e;
using N = PdNUpCount_e;

// The imposition values that disable a setting.
constexpr PdUiCondition_t sc_adhOrBooklet = &PdUiIs<DtLayout, L::kAdhBinding, L::kBooklet>;
constexpr PdUiCondition_t sc_adh = &PdUiIs<DtLayout, L::kAdhBinding>;
constexpr PdUiCondition_t sc_booklet = &PdUiIs<DtLayout, L::kBooklet>;
constexpr PdUiCondition_t sc_noneOr4Up =
    &PdUiIs<DtLayout, L::kNone, L::k4in1Horizontal, L::k4in1Vertical, L::k4Repeat, L::k8Repeat>;
constexpr PdUiCondition_t sc_adhOrNUp =
    &PdUiIs<DtLayout, L::kAdhBinding, L::k2in1, L::k4in1Horizontal, L::k4in1Vertical>;
// Every imposition but none and the booklet, with and without the adhesive binding.
constexpr PdUiCondition_t sc_nUpOrRepeat =
    &PdUiIs<DtLayout, L::k2in1, L::k4in1Horizontal, L::k4in1Vertical, L::k2Repeat,
            L::k2RepeatReverseLeft, L::k2RepeatReverseRight, L::k2RepeatReverseTop,
            L::k2RepeatReverseBottom, L::k4Repeat, L::k8Repeat>;
constexpr PdUiCondition_t sc_adhNUpOrRepeat = &PdUiAny<sc_adh, sc_nUpOrRepeat>;
constexpr PdUiCondition_t sc_anyLayout = &PdUiAny<sc_adhOrBooklet, sc_nUpOrRepeat>;
constexpr PdUiCondition_t sc_noLayout = &PdUiIs<DtLayout, L::kNone>;
constexpr PdUiCondition_t sc_noneOrNUpOrRepeat = &PdUiAny<sc_noLayout, sc_nUpOrRepeat>;
constexpr PdUiCondition_t sc_notBooklet = &PdUiAny<sc_noLayout, sc_adhNUpOrRepeat>;
constexpr PdUiCondition_t sc_4in1Or4Or8Repeat =
    &PdUiIs<DtLayout, L::k4in1Horizontal, L::k4in1Vertical, L::k4Repeat, L::k8Repeat>;
constexpr PdUiCondition_t sc_4Or8Repeat = &PdUiIs<DtLayout, L::k4Repeat, L::k8Repeat>;
constexpr PdUiCondition_t sc_imposQualityLayouts =
    &PdUiIs<DtLayout, L::kNone, L::k4in1Horizontal, L::k4in1Vertical, L::k2Repeat, L::k4Repeat,
            L::k8Repeat>;
constexpr PdUiCondition_t sc_gutter =
    &PdUiAny<sc_noneOr4Up, &PdUiAll<&PdUiIs<DtLayout, L::k2in1>,
                                    &PdUiIs<DtImposQuality, PdImposQuality_e::kNormal>>>;

constexpr PdUiCondition_t sc_anyNUp =
    &PdUiIs<DtNUpCount, N::k2, N::k2Reverse, N::k4, N::k4Reverse, N::k6, N::k6Reverse, N::k8,
            N::k8Reverse, N::k9, N::k9Reverse, N::k16, N::k16Reverse>;
constexpr PdUiCondition_t sc_noStaple = &PdUiIs<DtStaple, PdStaple_e::kNone>;
constexpr PdUiCondition_t sc_multiFold =
    &PdUiIs<DtFold, PdFold_e::kMultiLetterFold, PdFold_e::kMultiCenterFold>;
constexpr PdUiCondition_t sc_perfectBindOff =
    &PdUiIs<DtPerfectBindMode, PdPerfectBindMode_e::kNone>;
constexpr PdUiCondition_t sc_perfectBindOffOrBlank =
    &PdUiIs<DtPerfectBindMode, PdPerfectBindMode_e::kNone, PdPerfectBindMode_e::kBlank>;
constexpr PdUiCondition_t sc_frontCoverOff = &PdUiIs<DtFrontCoverTray, PdFrontCoverTray_e::kNone>;
constexpr PdUiCondition_t sc_backCoverOff = &PdUiIs<DtBackCoverTray, PdBackCoverTray_e::kNone>;
constexpr PdUiCondition_t sc_piFrontCoverOff =
    &PdUiIs<DtPIFrontCoverTray, PdPIFrontCoverTray_e::kNone>;
constexpr PdUiCondition_t sc_piBackCoverOff =
    &PdUiIs<DtPIBackCoverTray, PdPIBackCoverTray_e::kNone>;

// The binding sides that an adhesive binding or a booklet leaves, outside plug-in mode.
constexpr PdUiCondition_t sc_portrait = &PdUiIs<DtOrientation, PdOrientation_e::kPort>;
constexpr PdUiCondition_t sc_landscape = &PdUiIs<DtOrientation, PdOrientation_e::kLand>;
constexpr PdUiCondition_t sc_bookletNUpSideways =
    &PdUiIs<DtNUpCount, N::k2, N::k2Reverse, N::k6, N::k6Reverse, N::k8, N::k8Reverse>;
constexpr PdUiCondition_t sc_bookletNUpUpright =
    &PdUiIs<DtNUpCount, N::k1, N::k4, N::k4Reverse, N::k9, N::k9Reverse, N::k16, N::k16Reverse>;
constexpr PdUiCondition_t sc_sidesUpright =
    &PdUiAny<sc_adh, &PdUiAll<sc_booklet, sc_bookletNUpUpright>>;
constexpr PdUiCondition_t sc_sidesSideways = &PdUiAll<sc_booklet, sc_bookletNUpSideways>;
// Top binding goes with a portrait upright page or a landscape sideways one.
constexpr PdUiCondition_t sc_topBindingOff =
    &PdUiAny<&PdUiAll<sc_sidesUpright, sc_portrait>, &PdUiAll<sc_sidesSideways, sc_landscape>>;
constexpr PdUiCondition_t sc_sideBindingOff =
    &PdUiAny<&PdUiAll<sc_sidesUpright, sc_landscape>, &PdUiAll<sc_sidesSideways, sc_portrait>>;

using F = PdFold_e;
using B = PdBinding_e;

constexpr PdUiRule sc_layoutRules[] = {
    // Settings and values the imposition disables.
    PdUiDisableIf<DtGutter>(sc_gutter),
    PdUiDisableIf<DtCutMarkScope>(sc_noLayout),
    PdUiDisableValueIf<DtFold>(F::kZFold, sc_adhOrBooklet),
    PdUiDisableValueIf<DtFold>(F::kLetterFold, sc_adhOrBooklet),
    PdUiDisableValueIf<DtFold>(F::kZigZag, sc_adhOrBooklet),
    PdUiDisableValueIf<DtFold>(F::kDoubleParallel, sc_adhOrBooklet),
    PdUiDisableValueIf<DtFold>(F::kGateFold, sc_adhOrBooklet),
    PdUiDisableValueIf<DtFold>(F::kMultiLetterFold, sc_adhOrBooklet),
    PdUiDisableValueIf<DtFold>(F::kMultiCenterFold, sc_adh),
    PdUiDisableIf<DtFoldDirection>(sc_adhOrBooklet),
    PdUiDisableIf<DtStaple>(sc_adhOrBooklet),
    PdUiDisableIf<DtPunch>(sc_adhOrBooklet),
    PdUiDisableIf<DtDuplex>(sc_adhOrBooklet),
    PdUiDisableIf<DtCrease>(sc_adhOrBooklet),
    PdUiDisableIf<DtRingBinding>(sc_adhOrBooklet),
    PdUiDisableIf<DtStitch>(sc_adh),
    PdUiDisableIf<DtTrim>(sc_adh),
    PdUiDisableIf<DtSquareFold>(sc_adh),
    PdUiDisableIf<DtFrontSheets>(sc_booklet),
    PdUiDisableIf<DtBackSheets>(sc_booklet),
    PdUiDisableIf<DtFrontCoverTray>(sc_adhOrNUp),
    PdUiDisableIf<DtBackCoverTray>(sc_adhOrNUp),
    PdUiDisableIf<DtPIFrontCoverTray>(sc_adhNUpOrRepeat),
    PdUiDisableIf<DtPIBackCoverTray>(sc_adhNUpOrRepeat),
    PdUiDisableIf<DtNUpCount>(sc_adhNUpOrRepeat),
    PdUiDisableIf<DtPerfectBindMode>(sc_anyLayout),
    PdUiDisableIf<DtPrintPosition>(sc_anyLayout),
    PdUiDisableIf<DtSeparation>(sc_anyLayout),
    PdUiDisableIf<DtPosterPrint>(sc_anyLayout),
    PdUiDisableIf<DtMixedSize>(sc_noneOrNUpOrRepeat),
    PdUiDisableIf<DtDateStamp>(sc_4in1Or4Or8Repeat),
    PdUiDisableIf<DtSetNumberingMode>(sc_4in1Or4Or8Repeat),
    PdUiDisableIf<DtPageNumberingMode>(sc_4Or8Repeat),
    PdUiDisableIf<DtImposQuality>(sc_imposQualityLayouts),
    PdUiDisableIf<DtCollate>(sc_nUpOrRepeat),
    PdUiDisableIf<DtChapterMode>(sc_nUpOrRepeat),
    PdUiDisableIf<DtChapterPages>(sc_nUpOrRepeat),
    PdUiDisableIf<DtBookletSplitting>(sc_notBooklet),
    PdUiDisableIf<DtBookletSplittingPages>(sc_notBooklet),
    PdUiDisableIf<DtCreepInputUnit>(sc_notBooklet),
    PdUiDisableIf<DtCreep>(sc_notBooklet),
    PdUiDisableIf<DtBookletBlankInsertion>(sc_notBooklet),

    // Settings other settings of layout, binding, covers and finishing disable.
    PdUiDisableIf<DtCreepInputUnit>(sc_anyNUp),
    PdUiDisableIf<DtCreep>(sc_anyNUp),
    PdUiDisableIf<DtBookletBlankInsertion>(sc_anyNUp),
    PdUiDisableIf<DtScaleToFit>(&PdUiAll<sc_booklet, sc_anyNUp>),
    PdUiDisableIf<DtZoom>(&PdUiAll<sc_booklet, sc_anyNUp>),
    PdUiDisableIf<DtChapterPages>(&PdUiIs<DtChapterMode, PdChapterMode_e::kFalse>),
    PdUiDisableIf<DtDivideOutput>(
        &PdUiAny<sc_noStaple, &PdUiIs<DtSquareFold, PdSquareFold_e::kTrue>>),
    PdUiDisableIf<DtDivideOutputPages>(
        &PdUiAny<sc_noStaple, &PdUiIs<DtDivideOutput, PdDivideOutput_e::kFalse>>),
    PdUiDisableIf<DtBookletSplittingPages>(
        &PdUiIs<DtBookletSplitting, PdBookletSplitting_e::kFalse>),
    PdUiDisableIf<DtFoldDirection>(&PdUiIs<DtFold, F::kNone, F::kZFold>),
    PdUiDisableIf<DtCutMarkDuplex>(&PdUiIs<DtDuplex, PdDuplex_e::kFalse>),
    PdUiDisableIf<DtFaceUp>(&PdUiIs<DtThirdPartyFinisherMode, PdThirdPartyFinisherMode_e::kTrue>),
    PdUiDisableIf<DtNTo1>(&PdUiIs<DtThirdPartyFinisherMode, PdThirdPartyFinisherMode_e::kTrue>),
    PdUiDisableIf<DtOffsetCopiesCount>(&PdUiIs<DtOffsetCopies, PdOffsetCopies_e::kFalse>),
    PdUiDisableIf<DtOffsetPagesCount>(&PdUiIs<DtOffsetPages, PdOffsetPages_e::kFalse>),
    PdUiDisableIf<DtPrintedSideFirst>(&PdUiIs<DtRingBinding, PdRingBinding_e::kFalse>),
    PdUiDisableIf<DtPrintedSideLast>(&PdUiIs<DtRingBinding, PdRingBinding_e::kFalse>),
    PdUiDisableIf<DtHorizontalOverlap>(
        &PdUiIs<DtPosterPrint, PdPosterPrint_e::kOff, PdPosterPrint_e::kCentral,
                PdPosterPrint_e::kPartial>),
    PdUiDisableIf<DtVerticalOverlap>(
        &PdUiIs<DtPosterPrint, PdPosterPrint_e::kOff, PdPosterPrint_e::kCentral,
                PdPosterPrint_e::kPartial, PdPosterPrint_e::kCentralDivided>),
    PdUiDisableIf<DtFrontSheets>(sc_frontCoverOff),
    PdUiDisableIf<DtFrontCoverPaperProfileIndex>(sc_frontCoverOff),
    PdUiDisableIf<DtFrontCoverPrinted>(sc_frontCoverOff),
    PdUiDisableIf<DtFrontCoverGlossy>(sc_frontCoverOff),
    PdUiDisableIf<DtBackSheets>(sc_backCoverOff),
    PdUiDisableIf<DtBackCoverPaperProfileIndex>(sc_backCoverOff),
    PdUiDisableIf<DtBackCoverPrinted>(sc_backCoverOff),
    PdUiDisableIf<DtBackCoverGlossy>(sc_backCoverOff),
    PdUiDisableIf<DtPIFrontSheets>(sc_piFrontCoverOff),
    PdUiDisableIf<DtPIFrontCoverPaperProfileIndex>(sc_piFrontCoverOff),
    PdUiDisableIf<DtPIBackSheets>(sc_piBackCoverOff),
    PdUiDisableIf<DtPIBackCoverPaperProfileIndex>(sc_piBackCoverOff),
    PdUiDisableIf<DtPerfectBindTrim>(sc_perfectBindOff),
    PdUiDisableIf<DtPerfectBindTray>(sc_perfectBindOff),
    PdUiDisableIf<DtPerfectBindPaperProfileIndex>(sc_perfectBindOff),
    PdUiDisableIf<DtPerfectBindPaperSize>(sc_perfectBindOff),
    PdUiDisableIf<DtPerfectBindCrease>(sc_perfectBindOff),
    PdUiDisableIf<DtPerfectBindSlit>(sc_perfectBindOff),
    PdUiDisableIf<DtPerfectBindDuplex>(sc_perfectBindOffOrBlank),
    PdUiDisableIf<DtPerfectBindGlossy>(sc_perfectBindOffOrBlank),
    PdUiDisableIf<DtPerfectBindTrimSpine>(
        &PdUiAny<
            sc_perfectBindOff,
            &PdUiAll<&PdUiIs<DtPerfectBindCrease, PdPerfectBindCrease_e::kNone>,
                     &PdUiIs<DtPerfectBindMode, PdPerfectBindMode_e::kBlank,
                             PdPerfectBindMode_e::k1In1Port, PdPerfectBindMode_e::k1In1Land>>>),
    PdUiDisableIf<DtPerfectBindSlitPositionTop>(
        &PdUiAny<sc_perfectBindOff, &PdUiIs<DtPerfectBindSlit, PdPerfectBindSlit_e::kFalse>>),
    PdUiDisableIf<DtPerfectBindSlitPositionBottom>(
        &PdUiAny<sc_perfectBindOff, &PdUiIs<DtPerfectBindSlit, PdPerfectBindSlit_e::kFalse>>),
    PdUiDisableIf<DtSlitMargin>(&PdUiIs<DtSlit, PdSlit_e::kOff, PdSlit_e::kFirstOnly>),
    PdUiDisableIf<DtSlitPositionTop>(&PdUiIs<DtSlit, PdSlit_e::kOff>),
    PdUiDisableIf<DtSlitPositionBottom>(&PdUiIs<DtSlit, PdSlit_e::kOff>),
    PdUiDisableIf<DtSquareFoldStrength>(&PdUiIs<DtSquareFold, PdSquareFold_e::kFalse>),
    PdUiDisableIf<DtCreaseSide>(
        &PdUiAny<&PdUiIs<DtCrease, PdCrease_e::kOff>,
                 &PdUiAll<&PdUiIs<DtCrease, PdCrease_e::k1Piece, PdCrease_e::k2Pieces,
                                  PdCrease_e::k3Pieces, PdCrease_e::k4Pieces>,
                          sc_multiFold>>),
    PdUiDisableIf<DtCreasePosition1Value>(
        &PdUiAny<&PdUiIs<DtCrease, PdCrease_e::kOff>, sc_multiFold>),
    PdUiDisableIf<DtCreasePosition2Value>(
        &PdUiAny<&PdUiIs<DtCrease, PdCrease_e::kOff, PdCrease_e::k1Piece>, sc_multiFold>),
    PdUiDisableIf<DtCreasePosition3Value>(
        &PdUiAny<&PdUiIs<DtCrease, PdCrease_e::kOff, PdCrease_e::k1Piece, PdCrease_e::k2Pieces>,
                 sc_multiFold>),
    PdUiDisableIf<DtCreasePosition4Value>(
        &PdUiAny<&PdUiIs<DtCrease, PdCrease_e::kOff, PdCrease_e::k1Piece, PdCrease_e::k2Pieces,
                         PdCrease_e::k3Pieces>,
                 sc_multiFold>),

    // Values disabled.
    PdUiDisableValueIf<DtImageShiftType>(PdImageShiftType_e::kSeparateFrontBack,
                                         &PdUiIs<DtDuplex, PdDuplex_e::kFalse>),

    // Values hidden.
    PdUiHideValueIf<DtLayout>(L::k2RepeatReverseTop, sc_portrait),
    PdUiHideValueIf<DtLayout>(L::k2RepeatReverseBottom, sc_portrait),
    PdUiHideValueIf<DtLayout>(L::k2RepeatReverseLeft, sc_landscape),
    PdUiHideValueIf<DtLayout>(L::k2RepeatReverseRight, sc_landscape),
    PdUiHideValueIf<DtStaple>(PdStaple_e::k1StapleLeft, &PdUiIs<DtBinding, B::kLeft, B::kRight>),
    PdUiHideValueIf<DtStaple>(PdStaple_e::k1StapleRight, &PdUiIs<DtBinding, B::kLeft, B::kRight>),
    PdUiHideValueIf<DtStaple>(PdStaple_e::k1Staple, &PdUiIs<DtBinding, B::kTop>),
};

// A plug-in host lays out the document itself: these rows are not evaluated in plug-in mode.
constexpr PdUiRule sc_bindingRules[] = {
    PdUiDisableValueIf<DtBinding>(B::kLeft, sc_sideBindingOff),
    PdUiDisableValueIf<DtBinding>(B::kRight, sc_sideBindingOff),
    PdUiDisableValueIf<DtBinding>(B::kTop, sc_topBindingOff),
};

}  // namespace

std::span<PdUiRule const> PdLayoutUiRuleTable() { return sc_layoutRules; }
std::span<PdUiRule const> PdLayoutBindingUiRuleTable() { return sc_bindingRules; }

void PdApplyLayoutUiRules(PdUiState& state, PdUiRuleContext const& context) {
    PdApplyUiRules(state, sc_layoutRules, context);
    if (!context.params.bPlugInMode) PdApplyUiRules(state, sc_bindingRules, context);
}
