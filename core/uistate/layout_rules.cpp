#include "core/uistate/layout_rules.h"

namespace {

// The imposition values that disable a setting.
constexpr PdUiCondition_t kAdhOrBooklet =
    &PdUiIs<DtLayout, PdLayout_e::kAdhBinding, PdLayout_e::kBooklet>;
constexpr PdUiCondition_t kAdh = &PdUiIs<DtLayout, PdLayout_e::kAdhBinding>;
constexpr PdUiCondition_t sc_booklet = &PdUiIs<DtLayout, PdLayout_e::kBooklet>;
constexpr PdUiCondition_t kNoneOr4Up =
    &PdUiIs<DtLayout, PdLayout_e::kNone, PdLayout_e::k4in1Horizontal, PdLayout_e::k4in1Vertical,
            PdLayout_e::k4Repeat, PdLayout_e::k8Repeat>;
constexpr PdUiCondition_t kAdhOrNUp =
    &PdUiIs<DtLayout, PdLayout_e::kAdhBinding, PdLayout_e::k2in1, PdLayout_e::k4in1Horizontal,
            PdLayout_e::k4in1Vertical>;
// Every imposition but none and the booklet, with and without the adhesive binding.
constexpr PdUiCondition_t kUpOrRepeat =
    &PdUiIs<DtLayout, PdLayout_e::k2in1, PdLayout_e::k4in1Horizontal, PdLayout_e::k4in1Vertical,
            PdLayout_e::k2Repeat, PdLayout_e::k2RepeatReverseLeft, PdLayout_e::k2RepeatReverseRight,
            PdLayout_e::k2RepeatReverseTop, PdLayout_e::k2RepeatReverseBottom, PdLayout_e::k4Repeat,
            PdLayout_e::k8Repeat>;
constexpr PdUiCondition_t kAdhNUpOrRepeat = &PdUiAny<kAdh, kUpOrRepeat>;
constexpr PdUiCondition_t kAnyLayout = &PdUiAny<kAdhOrBooklet, kUpOrRepeat>;
constexpr PdUiCondition_t kNoLayout = &PdUiIs<DtLayout, PdLayout_e::kNone>;
constexpr PdUiCondition_t kNoneOrNUpOrRepeat = &PdUiAny<kNoLayout, kUpOrRepeat>;
constexpr PdUiCondition_t kNotBooklet = &PdUiAny<kNoLayout, kAdhNUpOrRepeat>;
constexpr PdUiCondition_t sc_4in1Or4Or8Repeat =
    &PdUiIs<DtLayout, PdLayout_e::k4in1Horizontal, PdLayout_e::k4in1Vertical, PdLayout_e::k4Repeat,
            PdLayout_e::k8Repeat>;
constexpr PdUiCondition_t sc_4Or8Repeat =
    &PdUiIs<DtLayout, PdLayout_e::k4Repeat, PdLayout_e::k8Repeat>;
constexpr PdUiCondition_t kImposQualityLayouts =
    &PdUiIs<DtLayout, PdLayout_e::kNone, PdLayout_e::k4in1Horizontal, PdLayout_e::k4in1Vertical,
            PdLayout_e::k2Repeat, PdLayout_e::k4Repeat, PdLayout_e::k8Repeat>;
constexpr PdUiCondition_t sc_gutter =
    &PdUiAny<kNoneOr4Up, &PdUiAll<&PdUiIs<DtLayout, PdLayout_e::k2in1>,
                                  &PdUiIs<DtImposQuality, PdImposQuality_e::kNormal>>>;

constexpr PdUiCondition_t kAnyNUp =
    &PdUiIs<DtNUpCount, PdNUpCount_e::k2, PdNUpCount_e::k2Reverse, PdNUpCount_e::k4,
            PdNUpCount_e::k4Reverse, PdNUpCount_e::k6, PdNUpCount_e::k6Reverse, PdNUpCount_e::k8,
            PdNUpCount_e::k8Reverse, PdNUpCount_e::k9, PdNUpCount_e::k9Reverse, PdNUpCount_e::k16,
            PdNUpCount_e::k16Reverse>;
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
    &PdUiIs<DtNUpCount, PdNUpCount_e::k2, PdNUpCount_e::k2Reverse, PdNUpCount_e::k6,
            PdNUpCount_e::k6Reverse, PdNUpCount_e::k8, PdNUpCount_e::k8Reverse>;
constexpr PdUiCondition_t kBookletNUpUpright =
    &PdUiIs<DtNUpCount, PdNUpCount_e::k1, PdNUpCount_e::k4, PdNUpCount_e::k4Reverse,
            PdNUpCount_e::k9, PdNUpCount_e::k9Reverse, PdNUpCount_e::k16, PdNUpCount_e::k16Reverse>;
constexpr PdUiCondition_t kSidesUpright = &PdUiAny<kAdh, &PdUiAll<sc_booklet, kBookletNUpUpright>>;
constexpr PdUiCondition_t kSidesSideways = &PdUiAll<sc_booklet, kBookletNUpSideways>;
// Top binding goes with a portrait upright page or a landscape sideways one.
constexpr PdUiCondition_t kTopBindingOff =
    &PdUiAny<&PdUiAll<kSidesUpright, kPortrait>, &PdUiAll<kSidesSideways, kLandscape>>;
constexpr PdUiCondition_t kSideBindingOff =
    &PdUiAny<&PdUiAll<kSidesUpright, kLandscape>, &PdUiAll<kSidesSideways, kPortrait>>;

constexpr PdUiRule kLayoutRules[] = {
    // Settings and values the imposition disables.
    PdUiDisableIf<DtGutter>(sc_gutter),
    PdUiDisableIf<DtCutMarkScope>(kNoLayout),
    PdUiDisableValueIf<DtFold>(PdFold_e::kZFold, kAdhOrBooklet),
    PdUiDisableValueIf<DtFold>(PdFold_e::kLetterFold, kAdhOrBooklet),
    PdUiDisableValueIf<DtFold>(PdFold_e::kZigZag, kAdhOrBooklet),
    PdUiDisableValueIf<DtFold>(PdFold_e::kDoubleParallel, kAdhOrBooklet),
    PdUiDisableValueIf<DtFold>(PdFold_e::kGateFold, kAdhOrBooklet),
    PdUiDisableValueIf<DtFold>(PdFold_e::kMultiLetterFold, kAdhOrBooklet),
    PdUiDisableValueIf<DtFold>(PdFold_e::kMultiCenterFold, kAdh),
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
    PdUiDisableIf<DtFoldDirection>(&PdUiIs<DtFold, PdFold_e::kNone, PdFold_e::kZFold>),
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
    PdUiHideValueIf<DtLayout>(PdLayout_e::k2RepeatReverseTop, kPortrait),
    PdUiHideValueIf<DtLayout>(PdLayout_e::k2RepeatReverseBottom, kPortrait),
    PdUiHideValueIf<DtLayout>(PdLayout_e::k2RepeatReverseLeft, kLandscape),
    PdUiHideValueIf<DtLayout>(PdLayout_e::k2RepeatReverseRight, kLandscape),
    PdUiHideValueIf<DtStaple>(PdStaple_e::k1StapleLeft,
                              &PdUiIs<DtBinding, PdBinding_e::kLeft, PdBinding_e::kRight>),
    PdUiHideValueIf<DtStaple>(PdStaple_e::k1StapleRight,
                              &PdUiIs<DtBinding, PdBinding_e::kLeft, PdBinding_e::kRight>),
    PdUiHideValueIf<DtStaple>(PdStaple_e::k1Staple, &PdUiIs<DtBinding, PdBinding_e::kTop>),
};

// A plug-in host lays out the document itself: these rows are not evaluated in plug-in mode.
constexpr PdUiRule kBindingRules[] = {
    PdUiDisableValueIf<DtBinding>(PdBinding_e::kLeft, kSideBindingOff),
    PdUiDisableValueIf<DtBinding>(PdBinding_e::kRight, kSideBindingOff),
    PdUiDisableValueIf<DtBinding>(PdBinding_e::kTop, kTopBindingOff),
};

}  // namespace

std::span<PdUiRule const> PdLayoutUiRuleTable() { return kLayoutRules; }
std::span<PdUiRule const> PdLayoutBindingUiRuleTable() { return kBindingRules; }

void PdApplyLayoutUiRules(PdUiState& state, PdUiRuleContext const& context) {
    PdApplyUiRules(state, kLayoutRules, context);
    if (!context.params.bPlugInMode) PdApplyUiRules(state, kBindingRules, context);
}
