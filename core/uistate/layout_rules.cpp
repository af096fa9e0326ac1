#include "core/uistate/layout_rules.h"

namespace {

using L = PdLayout_e;
using N = PdNUpCount_e;

// The imposition values that disable a setting.
constexpr PdUiCondition_t kAdhOrBooklet = &PdUiIs<DtLayout, L::kAdhBinding, L::kBooklet>;
constexpr PdUiCondition_t kAdh = &PdUiIs<DtLayout, L::kAdhBinding>;
constexpr PdUiCondition_t sc_booklet = &PdUiIs<DtLayout, L::kBooklet>;
constexpr PdUiCondition_t kNoneOr4Up =
    &PdUiIs<DtLayout, L::kNone, L::k4in1Horizontal, L::k4in1Vertical, L::k4Repeat, L::k8Repeat>;
constexpr PdUiCondition_t kAdhOrNUp =
    &PdUiIs<DtLayout, L::kAdhBinding, L::k2in1, L::k4in1Horizontal, L::k4in1Vertical>;
// Every imposition but none and the booklet, with and without the adhesive binding.
constexpr PdUiCondition_t kUpOrRepeat =
    &PdUiIs<DtLayout, L::k2in1, L::k4in1Horizontal, L::k4in1Vertical, L::k2Repeat,
            L::k2RepeatReverseLeft, L::k2RepeatReverseRight, L::k2RepeatReverseTop,
            L::k2RepeatReverseBottom, L::k4Repeat, L::k8Repeat>;
constexpr PdUiCondition_t kAdhNUpOrRepeat = &PdUiAny<kAdh, kUpOrRepeat>;
constexpr PdUiCondition_t kAnyLayout = &PdUiAny<kAdhOrBooklet, kUpOrRepeat>;
constexpr PdUiCondition_t kNoLayout = &PdUiIs<DtLayout, L::kNone>;
constexpr PdUiCondition_t kNoneOrNUpOrRepeat = &PdUiAny<kNoLayout, kUpOrRepeat>;
constexpr PdUiCondition_t kNotBooklet = &PdUiAny<kNoLayout, kAdhNUpOrRepeat>;
constexpr PdUiCondition_t sc_4in1Or4Or8Repeat =
    &PdUiIs<DtLayout, L::k4in1Horizontal, L::k4in1Vertical, L::k4Repeat, L::k8Repeat>;
constexpr PdUiCondition_t sc_4Or8Repeat = &PdUiIs<DtLayout, L::k4Repeat, L::k8Repeat>;
constexpr PdUiCondition_t kImposQualityLayouts =
    &PdUiIs<DtLayout, L::kNone, L::k4in1Horizontal, L::k4in1Vertical, L::k2Repeat, L::k4Repeat,
            L::k8Repeat>;
constexpr PdUiCondition_t sc_gutter =
    &PdUiAny<kNoneOr4Up, &PdUiAll<&PdUiIs<DtLayout, L::k2in1>,
                                  &PdUiIs<DtImposQuality, PdImposQuality_e::kNormal>>>;

constexpr PdUiCondition_t kAnyNUp =
    &PdUiIs<DtNUpCount, N::k2, N::k2Reverse, N::k4, N::k4Reverse, N::k6, N::k6Reverse, N::k8,
            N::k8Reverse, N::k9, N::k9Reverse, N::k16, N::k16Reverse>;
constexpr PdUiCondition_t kNoStaple = &PdUiIs<DtStaple, PdStaple_e::kNone>;
constexpr PdUiCondition_t kMultiFold =
    &PdUiIs<DtFold, PdFold_e::kMultiLetterFold, PdFold_e::kMultiCenterFold>;
constexpr PdUiCondition_t kPerfectBindOff = &PdUiIs<DtPerfectBindMode, PdPerfectBindMode_e::kNone>;
constexpr PdUiCondition_t kPerfectBindOffOrBlank =
    &PdUiIs<DtPerfectBindMode, PdPerfectBindMode_e::kNone, PdPerfectBindMode_e::kBlank>;
constexpr PdUiCondition_t kFrontCoverOff = &PdUiIs<DtFrontCoverTray, PdFrontCoverTray_e::kNone>;
constexpr PdUiCondition_t kBackCoverOff = &PdUiIs<DtBackCoverTray, PdBackCoverTray_e::kNone>;
constexpr PdUiCondition_t kPiFrontCoverOff =
    &PdUiIs<DtPIFrontCoverTray, PdPIFrontCoverTray_e::kNone>;
constexpr PdUiCondition_t kPiBackCoverOff = &PdUiIs<DtPIBackCoverTray, PdPIBackCoverTray_e::kNone>;

// The binding sides that an adhesive binding or a booklet leaves, outside plug-in mode.
constexpr PdUiCondition_t kPortrait = &PdUiIs<DtOrientation, PdOrientation_e::kPort>;
constexpr PdUiCondition_t kLandscape = &PdUiIs<DtOrientation, PdOrientation_e::kLand>;
constexpr PdUiCondition_t kBookletNUpSideways =
    &PdUiIs<DtNUpCount, N::k2, N::k2Reverse, N::k6, N::k6Reverse, N::k8, N::k8Reverse>;
constexpr PdUiCondition_t kBookletNUpUpright =
    &PdUiIs<DtNUpCount, N::k1, N::k4, N::k4Reverse, N::k9, N::k9Reverse, N::k16, N::k16Reverse>;
constexpr PdUiCondition_t kSidesUpright = &PdUiAny<kAdh, &PdUiAll<sc_booklet, kBookletNUpUpright>>;
constexpr PdUiCondition_t kSidesSideways = &PdUiAll<sc_booklet, kBookletNUpSideways>;
// Top binding goes with a portrait upright page or a landscape sideways one.
constexpr PdUiCondition_t kTopBindingOff =
    &PdUiAny<&PdUiAll<kSidesUpright, kPortrait>, &PdUiAll<kSidesSideways, kLandscape>>;
constexpr PdUiCondition_t kSideBindingOff =
    &PdUiAny<&PdUiAll<kSidesUpright, kLandscape>, &PdUiAll<kSidesSideways, kPortrait>>;

using F = PdFold_e;
using B = PdBinding_e;

constexpr PdUiRule kLayoutRules[] = {
    // Settings and values the imposition disables.
    PdUiDisableIf<DtGutter>(sc_gutter),
    PdUiDisableIf<DtCutMarkScope>(kNoLayout),
    PdUiDisableValueIf<DtFold>(F::kZFold, kAdhOrBooklet),
    PdUiDisableValueIf<DtFold>(F::kLetterFold, kAdhOrBooklet),
    PdUiDisableValueIf<DtFold>(F::kZigZag, kAdhOrBooklet),
    PdUiDisableValueIf<DtFold>(F::kDoubleParallel, kAdhOrBooklet),
    PdUiDisableValueIf<DtFold>(F::kGateFold, kAdhOrBooklet),
    PdUiDisableValueIf<DtFold>(F::kMultiLetterFold, kAdhOrBooklet),
    PdUiDisableValueIf<DtFold>(F::kMultiCenterFold, kAdh),
    PdUiDisableIf<DtFoldDirection>(kAdhOrBooklet),
    PdUiDisableIf<DtStaple>(kAdhOrBooklet),
    PdUiDisableIf<DtPunch>(kAdhOrBooklet),
    PdUiDisableIf<DtDuplex>(kAdhOrBooklet),
    PdUiDisableIf<DtCrease>(kAdhOrBooklet),
    PdUiDisableIf<DtRingBinding>(kAdhOrBooklet),
    PdUiDisableIf<DtStitch>(kAdh),
    PdUiDisableIf<DtTrim>(kAdh),
    PdUiDisableIf<DtSquareFold>(kAdh),
    PdUiDisableIf<DtFrontSheets>(sc_booklet),
    PdUiDisableIf<DtBackSheets>(sc_booklet),
    PdUiDisableIf<DtFrontCoverTray>(kAdhOrNUp),
    PdUiDisableIf<DtBackCoverTray>(kAdhOrNUp),
    PdUiDisableIf<DtPIFrontCoverTray>(kAdhNUpOrRepeat),
    PdUiDisableIf<DtPIBackCoverTray>(kAdhNUpOrRepeat),
    PdUiDisableIf<DtNUpCount>(kAdhNUpOrRepeat),
    PdUiDisableIf<DtPerfectBindMode>(kAnyLayout),
    PdUiDisableIf<DtPrintPosition>(kAnyLayout),
    PdUiDisableIf<DtSeparation>(kAnyLayout),
    PdUiDisableIf<DtPosterPrint>(kAnyLayout),
    PdUiDisableIf<DtMixedSize>(kNoneOrNUpOrRepeat),
    PdUiDisableIf<DtDateStamp>(sc_4in1Or4Or8Repeat),
    PdUiDisableIf<DtSetNumberingMode>(sc_4in1Or4Or8Repeat),
    PdUiDisableIf<DtPageNumberingMode>(sc_4Or8Repeat),
    PdUiDisableIf<DtImposQuality>(kImposQualityLayouts),
    PdUiDisableIf<DtCollate>(kUpOrRepeat),
    PdUiDisableIf<DtChapterMode>(kUpOrRepeat),
    PdUiDisableIf<DtChapterPages>(kUpOrRepeat),
    PdUiDisableIf<DtBookletSplitting>(kNotBooklet),
    PdUiDisableIf<DtBookletSplittingPages>(kNotBooklet),
    PdUiDisableIf<DtCreepInputUnit>(kNotBooklet),
    PdUiDisableIf<DtCreep>(kNotBooklet),
    PdUiDisableIf<DtBookletBlankInsertion>(kNotBooklet),

    // Settings other settings of layout, binding, covers and finishing disable.
    PdUiDisableIf<DtCreepInputUnit>(kAnyNUp),
    PdUiDisableIf<DtCreep>(kAnyNUp),
    PdUiDisableIf<DtBookletBlankInsertion>(kAnyNUp),
    PdUiDisableIf<DtScaleToFit>(&PdUiAll<sc_booklet, kAnyNUp>),
    PdUiDisableIf<DtZoom>(&PdUiAll<sc_booklet, kAnyNUp>),
    PdUiDisableIf<DtChapterPages>(&PdUiIs<DtChapterMode, PdChapterMode_e::kFalse>),
    PdUiDisableIf<DtDivideOutput>(
        &PdUiAny<kNoStaple, &PdUiIs<DtSquareFold, PdSquareFold_e::kTrue>>),
    PdUiDisableIf<DtDivideOutputPages>(
        &PdUiAny<kNoStaple, &PdUiIs<DtDivideOutput, PdDivideOutput_e::kFalse>>),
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
    PdUiDisableIf<DtFrontSheets>(kFrontCoverOff),
    PdUiDisableIf<DtFrontCoverPaperProfileIndex>(kFrontCoverOff),
    PdUiDisableIf<DtFrontCoverPrinted>(kFrontCoverOff),
    PdUiDisableIf<DtFrontCoverGlossy>(kFrontCoverOff),
    PdUiDisableIf<DtBackSheets>(kBackCoverOff),
    PdUiDisableIf<DtBackCoverPaperProfileIndex>(kBackCoverOff),
    PdUiDisableIf<DtBackCoverPrinted>(kBackCoverOff),
    PdUiDisableIf<DtBackCoverGlossy>(kBackCoverOff),
    PdUiDisableIf<DtPIFrontSheets>(kPiFrontCoverOff),
    PdUiDisableIf<DtPIFrontCoverPaperProfileIndex>(kPiFrontCoverOff),
    PdUiDisableIf<DtPIBackSheets>(kPiBackCoverOff),
    PdUiDisableIf<DtPIBackCoverPaperProfileIndex>(kPiBackCoverOff),
    PdUiDisableIf<DtPerfectBindTrim>(kPerfectBindOff),
    PdUiDisableIf<DtPerfectBindTray>(kPerfectBindOff),
    PdUiDisableIf<DtPerfectBindPaperProfileIndex>(kPerfectBindOff),
    PdUiDisableIf<DtPerfectBindPaperSize>(kPerfectBindOff),
    PdUiDisableIf<DtPerfectBindCrease>(kPerfectBindOff),
    PdUiDisableIf<DtPerfectBindSlit>(kPerfectBindOff),
    PdUiDisableIf<DtPerfectBindDuplex>(kPerfectBindOffOrBlank),
    PdUiDisableIf<DtPerfectBindGlossy>(kPerfectBindOffOrBlank),
    PdUiDisableIf<DtPerfectBindTrimSpine>(
        &PdUiAny<
            kPerfectBindOff,
            &PdUiAll<&PdUiIs<DtPerfectBindCrease, PdPerfectBindCrease_e::kNone>,
                     &PdUiIs<DtPerfectBindMode, PdPerfectBindMode_e::kBlank,
                             PdPerfectBindMode_e::k1In1Port, PdPerfectBindMode_e::k1In1Land>>>),
    PdUiDisableIf<DtPerfectBindSlitPositionTop>(
        &PdUiAny<kPerfectBindOff, &PdUiIs<DtPerfectBindSlit, PdPerfectBindSlit_e::kFalse>>),
    PdUiDisableIf<DtPerfectBindSlitPositionBottom>(
        &PdUiAny<kPerfectBindOff, &PdUiIs<DtPerfectBindSlit, PdPerfectBindSlit_e::kFalse>>),
    PdUiDisableIf<DtSlitMargin>(&PdUiIs<DtSlit, PdSlit_e::kOff, PdSlit_e::kFirstOnly>),
    PdUiDisableIf<DtSlitPositionTop>(&PdUiIs<DtSlit, PdSlit_e::kOff>),
    PdUiDisableIf<DtSlitPositionBottom>(&PdUiIs<DtSlit, PdSlit_e::kOff>),
    PdUiDisableIf<DtSquareFoldStrength>(&PdUiIs<DtSquareFold, PdSquareFold_e::kFalse>),
    PdUiDisableIf<DtCreaseSide>(
        &PdUiAny<&PdUiIs<DtCrease, PdCrease_e::kOff>,
                 &PdUiAll<&PdUiIs<DtCrease, PdCrease_e::k1Piece, PdCrease_e::k2Pieces,
                                  PdCrease_e::k3Pieces, PdCrease_e::k4Pieces>,
                          kMultiFold>>),
    PdUiDisableIf<DtCreasePosition1Value>(
        &PdUiAny<&PdUiIs<DtCrease, PdCrease_e::kOff>, kMultiFold>),
    PdUiDisableIf<DtCreasePosition2Value>(
        &PdUiAny<&PdUiIs<DtCrease, PdCrease_e::kOff, PdCrease_e::k1Piece>, kMultiFold>),
    PdUiDisableIf<DtCreasePosition3Value>(
        &PdUiAny<&PdUiIs<DtCrease, PdCrease_e::kOff, PdCrease_e::k1Piece, PdCrease_e::k2Pieces>,
                 kMultiFold>),
    PdUiDisableIf<DtCreasePosition4Value>(
        &PdUiAny<&PdUiIs<DtCrease, PdCrease_e::kOff, PdCrease_e::k1Piece, PdCrease_e::k2Pieces,
                         PdCrease_e::k3Pieces>,
                 kMultiFold>),

    // Values disabled.
    PdUiDisableValueIf<DtImageShiftType>(PdImageShiftType_e::kSeparateFrontBack,
                                         &PdUiIs<DtDuplex, PdDuplex_e::kFalse>),

    // Values hidden.
    PdUiHideValueIf<DtLayout>(L::k2RepeatReverseTop, kPortrait),
    PdUiHideValueIf<DtLayout>(L::k2RepeatReverseBottom, kPortrait),
    PdUiHideValueIf<DtLayout>(L::k2RepeatReverseLeft, kLandscape),
    PdUiHideValueIf<DtLayout>(L::k2RepeatReverseRight, kLandscape),
    PdUiHideValueIf<DtStaple>(PdStaple_e::k1StapleLeft, &PdUiIs<DtBinding, B::kLeft, B::kRight>),
    PdUiHideValueIf<DtStaple>(PdStaple_e::k1StapleRight, &PdUiIs<DtBinding, B::kLeft, B::kRight>),
    PdUiHideValueIf<DtStaple>(PdStaple_e::k1Staple, &PdUiIs<DtBinding, B::kTop>),
};

// A plug-in host lays out the document itself: these rows are not evaluated in plug-in mode.
constexpr PdUiRule kBindingRules[] = {
    PdUiDisableValueIf<DtBinding>(B::kLeft, kSideBindingOff),
    PdUiDisableValueIf<DtBinding>(B::kRight, kSideBindingOff),
    PdUiDisableValueIf<DtBinding>(B::kTop, kTopBindingOff),
};

}  // namespace

std::span<PdUiRule const> PdLayoutUiRuleTable() { return kLayoutRules; }
std::span<PdUiRule const> PdLayoutBindingUiRuleTable() { return kBindingRules; }

void PdApplyLayoutUiRules(PdUiState& state, PdUiRuleContext const& context) {
    PdApplyUiRules(state, kLayoutRules, context);
    if (!context.params.bPlugInMode) PdApplyUiRules(state, kBindingRules, context);
}
