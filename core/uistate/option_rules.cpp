#include "core/uistate/option_rules.h"

#include <array>

#include "core/constraints/punch_kits.h"
#include "core/uistate/ui_rule.h"

namespace {

using Stapler = PdStapler_e;
using Stacker = PdStacker_e;
using Sources = PdPaperSources_e;

constexpr PdUiCondition_t sc_noStapler = &PdUiIs<DtStapler, Stapler::kNone>;
// Staplers 1 and 2 have no saddle stitching of their own.
constexpr PdUiCondition_t sc_staplerWithoutSaddle =
    &PdUiIs<DtStapler, Stapler::kNone, Stapler::kCV_FS10, Stapler::kCV_FS20>;
constexpr PdUiCondition_t sc_staplerFs10OrFs30 =
    &PdUiIs<DtStapler, Stapler::kCV_FS10, Stapler::kCV_FS30>;
constexpr PdUiCondition_t sc_noMultiFolder = &PdUiIs<DtMultiFolder, PdMultiFolder_e::kNone>;
constexpr PdUiCondition_t sc_noSaddleStitcher =
    &PdUiIs<DtSaddleStitcher, PdSaddleStitcher_e::kNone>;
constexpr PdUiCondition_t sc_noSaddleUnit = &PdUiIs<DtSaddleUnit, PdSaddleUnit_e::kNone>;
constexpr PdUiCondition_t sc_noSaddle = &PdUiAll<sc_noSaddleStitcher, sc_noSaddleUnit>;
constexpr PdUiCondition_t sc_noFolding =
    &PdUiAll<sc_noMultiFolder, sc_noSaddle, sc_staplerWithoutSaddle>;
constexpr PdUiCondition_t sc_noStitching = &PdUiAll<sc_noSaddle, sc_staplerWithoutSaddle>;
constexpr PdUiCondition_t sc_noSquareFoldUnit =
    &PdUiIs<DtSquareFoldUnit, PdSquareFoldUnit_e::kNone>;
constexpr PdUiCondition_t sc_noTrimUnit = &PdUiIs<DtTrimUnit, PdTrimUnit_e::kNone>;
constexpr PdUiCondition_t sc_noCreasingUnit = &PdUiIs<DtCreasingUnit, PdCreasingUnit_e::kNone>;
constexpr PdUiCondition_t sc_noBinder = &PdUiIs<DtBinder, PdBinder_e::kNone>;
constexpr PdUiCondition_t sc_noRingBinder = &PdUiIs<DtRingBinder, PdRingBinder_e::kNone>;
constexpr PdUiCondition_t sc_noMultiHolePunch =
    &PdUiIs<DtMultiHolePunch, PdMultiHolePunch_e::kNone>;
constexpr PdUiCondition_t sc_noPunchUnit = &PdUiIs<DtPunchUnit, PdPunchUnit_e::kNone>;
constexpr PdUiCondition_t sc_noStacker = &PdUiIs<DtStacker, Stacker::kNone>;
constexpr PdUiCondition_t sc_noPostInsertion =
    &PdUiAll<sc_noMultiFolder, &PdUiIs<DtPostInserter, PdPostInserter_e::kNone>>;
constexpr PdUiCondition_t sc_noThirdPartyFinisher =
    &PdUiIs<DtThirdPartyFinisher, PdThirdPartyFinisher_e::kNone>;
constexpr PdUiCondition_t sc_noOutputBin =
    &PdUiAny<&PdUiAll<sc_noStapler, sc_noMultiFolder, sc_noMultiHolePunch, sc_noSaddleStitcher,
                      sc_noBinder, sc_noRingBinder, sc_noStacker>,
             &PdUiIs<DtStacker, Stacker::kCV_OT10>>;
constexpr PdUiCondition_t sc_noPunching =
    &PdUiAll<sc_noPunchUnit, sc_noMultiFolder, sc_noMultiHolePunch>;
constexpr PdUiCondition_t sc_noPunchUnitOrFolder = &PdUiAll<sc_noPunchUnit, sc_noMultiFolder>;
// The installed punch kit does not punch the pattern.
template <PdPunch_e kPattern>
bool KitLacks(PdUiRuleContext const& context) {
    return PdPunchKitLacks(context.options.Member<DtPunchUnit>().Enum(), kPattern);
}

// The trays each paper-source model leaves out: tray 3, 4, 5 and the bypass tray.
constexpr PdUiCondition_t sc_noTray3 = &PdUiIs<DtPaperSources, Sources::kNone, Sources::kCV_MB10>;
constexpr PdUiCondition_t sc_noTray4 =
    &PdUiIs<DtPaperSources, Sources::kNone, Sources::kCV_LU10, Sources::kCV_LU20, Sources::kCV_MB10,
            Sources::kCV_PF20_MB10, Sources::kCV_LU20_MB10>;
constexpr PdUiCondition_t sc_noTray5 =
    &PdUiIs<DtPaperSources, Sources::kNone, Sources::kCV_PF10, Sources::kCV_LU10, Sources::kCV_LU20,
            Sources::kCV_MB10, Sources::kCV_PF20_MB10, Sources::kCV_LU20_MB10>;
constexpr PdUiCondition_t sc_noBypass =
    &PdUiIs<DtPaperSources, Sources::kNone, Sources::kCV_PF10, Sources::kCV_PF20, Sources::kCV_LU10,
            Sources::kCV_LU20>;

constexpr PdUiCondition_t sc_trayAbsent[] = {sc_noTray3, sc_noTray4, sc_noTray5, sc_noBypass};

// A tray setting with its values for tray 3, tray 4, tray 5 and the bypass tray.
struct TraySetting {
    PdDataTrait const& (*target)(PdUiRuleContext const&);
    long values[4];
};

constexpr TraySetting sc_traySettings[] = {
    {&PdUiTarget<DtPerfectBindTray>,
     {PdNumberOf(PdPerfectBindTray_e::kTray3), PdNumberOf(PdPerfectBindTray_e::kTray4),
      PdNumberOf(PdPerfectBindTray_e::kTray5), PdNumberOf(PdPerfectBindTray_e::kMBT)}},
    {&PdUiTarget<DtFrontCoverTray>,
     {PdNumberOf(PdFrontCoverTray_e::kTray3), PdNumberOf(PdFrontCoverTray_e::kTray4),
      PdNumberOf(PdFrontCoverTray_e::kTray5), PdNumberOf(PdFrontCoverTray_e::kMBT)}},
    {&PdUiTarget<DtBackCoverTray>,
     {PdNumberOf(PdBackCoverTray_e::kTray3), PdNumberOf(PdBackCoverTray_e::kTray4),
      PdNumberOf(PdBackCoverTray_e::kTray5), PdNumberOf(PdBackCoverTray_e::kMBT)}},
    {&PdUiTarget<DtInputSlot>,
     {PdNumberOf(PdInputSlot_e::kTray3), PdNumberOf(PdInputSlot_e::kTray4),
      PdNumberOf(PdInputSlot_e::kTray5), PdNumberOf(PdInputSlot_e::kMBT)}},
    {&PdUiTarget<DtHeaderPage>,
     {PdNumberOf(PdHeaderPage_e::kTray3), PdNumberOf(PdHeaderPage_e::kTray4),
      PdNumberOf(PdHeaderPage_e::kTray5), PdNumberOf(PdHeaderPage_e::kMBT)}},
    {&PdUiTarget<DtTab1Tray>,
     {PdNumberOf(PdTab1Tray_e::kTray3), PdNumberOf(PdTab1Tray_e::kTray4),
      PdNumberOf(PdTab1Tray_e::kTray5), PdNumberOf(PdTab1Tray_e::kMBT)}},
    {&PdUiTarget<DtTab2Tray>,
     {PdNumberOf(PdTab2Tray_e::kTray3), PdNumberOf(PdTab2Tray_e::kTray4),
      PdNumberOf(PdTab2Tray_e::kTray5), PdNumberOf(PdTab2Tray_e::kMBT)}},
};

constexpr PdUiRule sc_optionRules[] = {
    // Whole settings.
    PdUiHideIf<DtStaple>(sc_noStapler),
    PdUiHideIf<DtDivideOutput>(sc_noStapler),
    PdUiHideIf<DtDivideOutputPages>(sc_noStapler),
    PdUiHideIf<DtPunch>(sc_noPunching),
    PdUiHideIf<DtFold>(sc_noFolding),
    PdUiHideIf<DtFoldDirection>(sc_noFolding),
    PdUiHideIf<DtStitch>(sc_noStitching),
    PdUiHideIf<DtTrim>(sc_noSaddleStitcher),
    PdUiHideIf<DtSquareFold>(sc_noSquareFoldUnit),
    PdUiHideIf<DtSquareFoldStrength>(sc_noSquareFoldUnit),
    PdUiHideIf<DtSlit>(sc_noTrimUnit),
    PdUiHideIf<DtSlitPositionTop>(sc_noTrimUnit),
    PdUiHideIf<DtSlitPositionBottom>(sc_noTrimUnit),
    PdUiHideIf<DtSlitMargin>(sc_noTrimUnit),
    PdUiHideIf<DtCrease>(sc_noCreasingUnit),
    PdUiHideIf<DtCreaseSide>(sc_noCreasingUnit),
    PdUiHideIf<DtCreasePosition1Value>(sc_noCreasingUnit),
    PdUiHideIf<DtCreasePosition2Value>(sc_noCreasingUnit),
    PdUiHideIf<DtCreasePosition3Value>(sc_noCreasingUnit),
    PdUiHideIf<DtCreasePosition4Value>(sc_noCreasingUnit),
    PdUiHideIf<DtPerfectBindMode>(sc_noBinder),
    PdUiHideIf<DtPerfectBindTrim>(sc_noBinder),
    PdUiHideIf<DtPerfectBindTrimSpine>(sc_noBinder),
    PdUiHideIf<DtPerfectBindDuplex>(sc_noBinder),
    PdUiHideIf<DtPerfectBindPaperProfileIndex>(sc_noBinder),
    PdUiHideIf<DtPerfectBindTray>(sc_noBinder),
    PdUiHideIf<DtPerfectBindGlossy>(sc_noBinder),
    PdUiHideIf<DtPerfectBindPaperSize>(sc_noBinder),
    PdUiHideIf<DtPerfectBindSlit>(&PdUiAny<sc_noBinder, sc_noTrimUnit>),
    PdUiHideIf<DtPerfectBindSlitPositionTop>(&PdUiAny<sc_noBinder, sc_noTrimUnit>),
    PdUiHideIf<DtPerfectBindSlitPositionBottom>(&PdUiAny<sc_noBinder, sc_noTrimUnit>),
    PdUiHideIf<DtPerfectBindCrease>(&PdUiAny<sc_noBinder, sc_noCreasingUnit>),
    PdUiHideIf<DtPIFrontCoverTray>(sc_noPostInsertion),
    PdUiHideIf<DtPIFrontSheets>(sc_noPostInsertion),
    PdUiHideIf<DtPIFrontCoverPaperProfileIndex>(sc_noPostInsertion),
    PdUiHideIf<DtPIBackCoverTray>(sc_noPostInsertion),
    PdUiHideIf<DtPIBackSheets>(sc_noPostInsertion),
    PdUiHideIf<DtPIBackCoverPaperProfileIndex>(sc_noPostInsertion),
    PdUiHideIf<DtThirdPartyFinisherMode>(sc_noThirdPartyFinisher),
    PdUiHideIf<DtRingBinding>(sc_noRingBinder),
    PdUiHideIf<DtPrintedSideFirst>(sc_noRingBinder),
    PdUiHideIf<DtPrintedSideLast>(sc_noRingBinder),
    PdUiHideIf<DtOutputBin>(sc_noOutputBin),
    PdUiHideIf<DtOffsetCopies>(&PdUiAll<sc_noStapler, sc_noStacker>),
    PdUiHideIf<DtOffsetPages>(&PdUiAll<sc_noStapler, sc_noStacker>),
    PdUiHideIf<DtOffsetCopiesCount>(&PdUiAll<sc_noStapler, sc_noStacker>),
    PdUiHideIf<DtOffsetPagesCount>(&PdUiAll<sc_noStapler, sc_noStacker>),
    PdUiHideIf<DtPile>(sc_noStacker),
    PdUiHideIf<DtPITonerSave>(&PdUiIs<DtTonerSaveMode, PdTonerSaveMode_e::kNone>),
    PdUiHideIf<DtTonerSave>(&PdUiIs<DtTonerSaveMode, PdTonerSaveMode_e::kNone>),
    PdUiHideIf<DtPdfRip>(
        &PdUiIs<DtAppeInterpreterEnabled, PdAppeInterpreterEnabled_e::kNotInstalled>),
    PdUiHideIf<DtUsePdfVt2FilePath>(
        &PdUiIs<DtAppeInterpreterEnabled, PdAppeInterpreterEnabled_e::kNotInstalled>),

    // Media weights the paper sources and staplers cannot feed.
    PdUiHideValueIf<DtMediaWeightAuto>(PdMediaWeightAuto_e::kThick8,
                                       &PdUiIs<DtPaperSources, Sources::kNone>),
    PdUiHideValueIf<DtMediaWeightAuto>(
        PdMediaWeightAuto_e::kThick9,
        &PdUiIs<DtPaperSources, Sources::kNone, Sources::kCV_PF10, Sources::kCV_LU10,
                Sources::kCV_LU20, Sources::kCV_MB10, Sources::kCV_PF20_MB10,
                Sources::kCV_LU20_MB10>),
    PdUiHideValueIf<DtMediaWeightTray1>(PdMediaWeightTray1_e::kThick8, &PdUiAlways),
    PdUiHideValueIf<DtMediaWeightTray2>(PdMediaWeightTray2_e::kThick8, &PdUiAlways),
    PdUiHideValueIf<DtMediaWeightTray1>(PdMediaWeightTray1_e::kThick9, &PdUiAlways),
    PdUiHideValueIf<DtMediaWeightTray2>(PdMediaWeightTray2_e::kThick9, &PdUiAlways),
    PdUiHideValueIf<DtMediaWeightPITray1>(PdMediaWeightPITray1_e::kThick9, &PdUiAlways),
    PdUiHideValueIf<DtMediaWeightPITray2>(PdMediaWeightPITray2_e::kThick9, &PdUiAlways),
    PdUiHideValueIf<DtMediaWeightTray3>(PdMediaWeightTray3_e::kThick8,
                                        &PdUiIs<DtPaperSources, Sources::kCV_PF10>),
    PdUiHideValueIf<DtMediaWeightTray3>(
        PdMediaWeightTray3_e::kThick9,
        &PdUiIs<DtPaperSources, Sources::kCV_PF10, Sources::kCV_LU10, Sources::kCV_LU20,
                Sources::kCV_PF20_MB10, Sources::kCV_LU20_MB10>),
    PdUiHideValueIf<DtMediaWeightTray4>(PdMediaWeightTray4_e::kThick9,
                                        &PdUiIs<DtPaperSources, Sources::kCV_PF10>),
    PdUiHideValueIf<DtMediaWeightMBT>(
        PdMediaWeightMBT_e::kThick9,
        &PdUiIs<DtPaperSources, Sources::kCV_MB10, Sources::kCV_PF20_MB10, Sources::kCV_LU20_MB10>),
    PdUiHideValueIf<DtMediaWeightPITray1>(PdMediaWeightPITray1_e::kThick7, sc_staplerFs10OrFs30),
    PdUiHideValueIf<DtMediaWeightPITray1>(PdMediaWeightPITray1_e::kThick8, sc_staplerFs10OrFs30),
    PdUiHideValueIf<DtMediaWeightPITray2>(PdMediaWeightPITray2_e::kThick7, sc_staplerFs10OrFs30),
    PdUiHideValueIf<DtMediaWeightPITray2>(PdMediaWeightPITray2_e::kThick8, sc_staplerFs10OrFs30),

    // Stapling, punching, folding and stitching the units cannot do.
    PdUiHideValueIf<DtStaple>(PdStaple_e::k2Staples, &PdUiIs<DtStapler, Stapler::kCV_FS20>),
    PdUiHideValueIf<DtStaple>(PdStaple_e::k2StaplesWide, sc_staplerFs10OrFs30),
    PdUiHideValueIf<DtStaple>(PdStaple_e::k2StaplesNormal, sc_staplerFs10OrFs30),
    PdUiHideValueIf<DtStaple>(PdStaple_e::k2StaplesNarrow, sc_staplerFs10OrFs30),
    PdUiHideValueIf<DtPunch>(PdPunch_e::k2Holes,
                             &PdUiAny<sc_noPunchUnitOrFolder, &KitLacks<PdPunch_e::k2Holes>>),
    PdUiHideValueIf<DtPunch>(
        PdPunch_e::k3Holes,
        &PdUiAny<sc_noPunchUnitOrFolder, &PdUiIs<DtMultiFolder, PdMultiFolder_e::kCV_MF20>,
                 &KitLacks<PdPunch_e::k3Holes>>),
    PdUiHideValueIf<DtPunch>(
        PdPunch_e::k4Holes,
        &PdUiAny<sc_noPunchUnitOrFolder, &PdUiIs<DtMultiFolder, PdMultiFolder_e::kCV_MF10>,
                 &KitLacks<PdPunch_e::k4Holes>>),
    PdUiHideValueIf<DtPunch>(PdPunch_e::kGBCStreampunch, sc_noMultiHolePunch),
    PdUiHideValueIf<DtFold>(PdFold_e::kCenterFold, sc_noMultiFolder),
    PdUiHideValueIf<DtFold>(PdFold_e::kZFold, sc_noMultiFolder),
    PdUiHideValueIf<DtFold>(PdFold_e::kZigZag, sc_noMultiFolder),
    PdUiHideValueIf<DtFold>(PdFold_e::kDoubleParallel, sc_noMultiFolder),
    PdUiHideValueIf<DtFold>(PdFold_e::kGateFold, sc_noMultiFolder),
    PdUiHideValueIf<DtFold>(PdFold_e::kLetterFold,
                            &PdUiAll<sc_noMultiFolder, sc_staplerWithoutSaddle>),
    PdUiHideValueIf<DtFold>(PdFold_e::kMultiLetterFold, sc_noSaddle),
    PdUiHideValueIf<DtFold>(PdFold_e::kMultiCenterFold,
                            &PdUiAll<sc_noSaddle, sc_staplerWithoutSaddle>),
    PdUiHideValueIf<DtStitch>(PdStitch_e::k4Positions,
                              &PdUiAny<&PdUiIs<DtSaddleStitcher, PdSaddleStitcher_e::kCV_SD10>,
                                       &PdUiIs<DtSaddleUnit, PdSaddleUnit_e::kCV_SU10>,
                                       &PdUiIs<DtStapler, Stapler::kCV_FS30>>),

    PdUiHideValueIf<DtPerfectBindTray>(PdPerfectBindTray_e::kPITray1, sc_noMultiFolder),
    PdUiHideValueIf<DtPerfectBindTray>(PdPerfectBindTray_e::kPITray2, sc_noMultiFolder),

    // Output bins of accessories that are not there.
    PdUiHideValueIf<DtOutputBin>(PdOutputBin_e::kStackerAuto,
                                 &PdUiIs<DtStacker, Stacker::kNone, Stacker::kCV_LS10>),
    PdUiHideValueIf<DtOutputBin>(PdOutputBin_e::kStacker2Main,
                                 &PdUiIs<DtStacker, Stacker::kNone, Stacker::kCV_LS10>),
    PdUiHideValueIf<DtOutputBin>(PdOutputBin_e::kStacker2Sub,
                                 &PdUiIs<DtStacker, Stacker::kNone, Stacker::kCV_LS10>),
    PdUiHideValueIf<DtOutputBin>(PdOutputBin_e::kStacker1Main, sc_noStacker),
    PdUiHideValueIf<DtOutputBin>(PdOutputBin_e::kStacker1Sub, sc_noStacker),
    PdUiHideValueIf<DtOutputBin>(
        PdOutputBin_e::kMultiFoldMain,
        &PdUiAny<
            sc_noMultiFolder, &PdUiIs<DtStacker, Stacker::kCV_LS10, Stacker::kCV_LS20>,
            &PdUiIs<DtStapler, Stapler::kCV_FS20>,
            &PdUiIs<DtSaddleStitcher, PdSaddleStitcher_e::kCV_SD10, PdSaddleStitcher_e::kCV_SD20>,
            &PdUiIs<DtBinder, PdBinder_e::kCV_PB10>,
            &PdUiIs<DtMultiHolePunch, PdMultiHolePunch_e::kCV_GP10>,
            &PdUiIs<DtRingBinder, PdRingBinder_e::kCV_RB10>>),
    PdUiHideValueIf<DtOutputBin>(
        PdOutputBin_e::kMultiFoldSub,
        &PdUiAny<sc_noMultiFolder, &PdUiAll<&PdUiIs<DtBinder, PdBinder_e::kCV_PB10>,
                                            sc_noSaddleStitcher, sc_noStacker>>),
    PdUiHideValueIf<DtOutputBin>(PdOutputBin_e::kSaddleSub, sc_noSaddleStitcher),
    PdUiHideValueIf<DtOutputBin>(PdOutputBin_e::kStaplerMain, sc_noStapler),
    PdUiHideValueIf<DtOutputBin>(PdOutputBin_e::kStaplerSub, sc_noStapler),
    PdUiHideValueIf<DtOutputBin>(PdOutputBin_e::kBinderSub, sc_noBinder),
    PdUiHideValueIf<DtOutputBin>(PdOutputBin_e::kThirdPartyFinisher, sc_noThirdPartyFinisher),
};

// Every tray setting hides the values of the trays its paper sources leave out.
constexpr auto sc_trayRules = [] {
    std::array<PdUiRule, std::size(sc_traySettings) * std::size(sc_trayAbsent)> rules{};
    std::size_t row = 0;
    for (TraySetting const& setting : sc_traySettings)
        for (std::size_t tray = 0; tray < std::size(sc_trayAbsent); ++tray)
            rules[row++] = {setting.target, setting.values[tray], PdUiRuleForm_e::Hide,
                            sc_trayAbsent[tray]};
    return rules;
}();

}  // namespace

std::span<PdUiRule const> PdInstallableOptionUiRuleTable() { return sc_optionRules; }
std::span<PdUiRule const> PdInstallableOptionTrayUiRuleTable() { return sc_trayRules; }

void PdApplyInstallableOptionUiRules(PdUiState& state, PdCoreData const& record,
                                     PdInstallableOptions const& options,
                                     PdUiStateParams const& params) {
    PdUiRuleContext const context{record, options, params};
    PdApplyUiRules(state, sc_optionRules, context);
    PdApplyUiRules(state, sc_trayRules, context);
}
