/*
 * Hides the settings and values that the installed accessories cannot provide. Named conditions on
 * the installable options are combined into two constant tables: kOptionRules, written out by
 * hand, and kTrayRules, computed at compile time from the trays that each paper-source model
 * lacks. PdApplyInstallableOptionUiRules runs both over the state, the tray table last. The
 * conditions mostly state an absence, so a row applies when the equipment is missing. The two
 * table functions give other code a read-only view of the same rows.
 */
#include "core/uistate/option_rules.h"

#include <array>

#include "core/constraints/punch_kits.h"
#include "core/uistate/ui_rule.h"

namespace {

// The conditions are compile-time function pointers, which lets PdUiAll and PdUiAny take them as
// template arguments and combine them without any data at run time.
constexpr PdUiCondition_t kNoStapler = &PdUiIs<DtStapler, PdStapler_e::kNone>;
// Staplers 1 and 2 have no saddle stitching of their own.
constexpr PdUiCondition_t kStaplerWithoutSaddle =
    &PdUiIs<DtStapler, PdStapler_e::kNone, PdStapler_e::kCV_FS10, PdStapler_e::kCV_FS20>;
// Shared by the Thick7 and Thick8 rows of both PI trays and by the wide, normal and narrow
// two-staple rows, so a change here affects all seven.
constexpr PdUiCondition_t kStaplerFs10OrFs30 =
    &PdUiIs<DtStapler, PdStapler_e::kCV_FS10, PdStapler_e::kCV_FS30>;
// On its own this hides center, Z, zig-zag, double parallel and gate folds. The remaining folds
// can also come from other units and have conditions of their own.
constexpr PdUiCondition_t kNoMultiFolder = &PdUiIs<DtMultiFolder, PdMultiFolder_e::kNone>;
constexpr PdUiCondition_t kNoSaddleStitcher = &PdUiIs<DtSaddleStitcher, PdSaddleStitcher_e::kNone>;
constexpr PdUiCondition_t kNoSaddleUnit = &PdUiIs<DtSaddleUnit, PdSaddleUnit_e::kNone>;
// True only when both the stitcher and the saddle unit are missing; either one is enough to make
// it false.
constexpr PdUiCondition_t kNoSaddle = &PdUiAll<kNoSaddleStitcher, kNoSaddleUnit>;
// The fold settings stay as soon as one possible source of folds is installed. With only stapler
// FS30, for example, this is false, and the value rows then leave letter fold and multi center
// fold while hiding the other folds.
constexpr PdUiCondition_t kNoFolding = &PdUiAll<kNoMultiFolder, kNoSaddle, kStaplerWithoutSaddle>;
// The same test without the folder, which does not count as a source of stitching. A folder as the
// sole accessory thus keeps the fold settings but loses the stitch setting.
constexpr PdUiCondition_t kNoStitching = &PdUiAll<kNoSaddle, kStaplerWithoutSaddle>;
constexpr PdUiCondition_t kNoSquareFoldUnit = &PdUiIs<DtSquareFoldUnit, PdSquareFoldUnit_e::kNone>;
// Governs the slit settings. The trim setting does not use it and follows the saddle stitcher
// instead.
constexpr PdUiCondition_t kNoTrimUnit = &PdUiIs<DtTrimUnit, PdTrimUnit_e::kNone>;
constexpr PdUiCondition_t kNoCreasingUnit = &PdUiIs<DtCreasingUnit, PdCreasingUnit_e::kNone>;
// Hides the perfect binding settings as a group. The slit and crease settings of a bound book need
// a second unit, so their rows combine this with the trim or creasing unit through PdUiAny:
// lacking either one hides them.
constexpr PdUiCondition_t kNoBinder = &PdUiIs<DtBinder, PdBinder_e::kNone>;
constexpr PdUiCondition_t kNoRingBinder = &PdUiIs<DtRingBinder, PdRingBinder_e::kNone>;
// Decides the stream punch value by itself, and also counts as a source of punching for the punch
// setting as a whole.
constexpr PdUiCondition_t kNoMultiHolePunch = &PdUiIs<DtMultiHolePunch, PdMultiHolePunch_e::kNone>;
constexpr PdUiCondition_t kNoPunchUnit = &PdUiIs<DtPunchUnit, PdPunchUnit_e::kNone>;
// Pile needs a stacker, while the offset settings accept a stapler or a stacker, so their rows
// require both to be missing before they hide anything.
constexpr PdUiCondition_t kNoStacker = &PdUiIs<DtStacker, PdStacker_e::kNone>;
// Insertion is possible through the folder as well as the post inserter, so the PI cover settings
// are hidden only when neither is there.
constexpr PdUiCondition_t kNoPostInsertion =
    &PdUiAll<kNoMultiFolder, &PdUiIs<DtPostInserter, PdPostInserter_e::kNone>>;
constexpr PdUiCondition_t kNoThirdPartyFinisher =
    &PdUiIs<DtThirdPartyFinisher, PdThirdPartyFinisher_e::kNone>;
// Two separate reasons to hide the output bin: none of the seven listed accessories is installed,
// or the stacker is an OT10. The second wins even when a stapler is present as well.
constexpr PdUiCondition_t kNoOutputBin =
    &PdUiAny<&PdUiAll<kNoStapler, kNoMultiFolder, kNoMultiHolePunch, kNoSaddleStitcher, kNoBinder,
                      kNoRingBinder, kNoStacker>,
             &PdUiIs<DtStacker, PdStacker_e::kCV_OT10>>;
// Hides the punch setting only when all three sources of holes are missing.
constexpr PdUiCondition_t kNoPunching = &PdUiAll<kNoPunchUnit, kNoMultiFolder, kNoMultiHolePunch>;
// Leaves out the multi-hole punch on purpose of the rows that use it: with that unit alone the
// punch setting stays visible, but 2, 3 and 4 holes are hidden and only stream punch is left.
// Folder MF20 also hides 3 holes and MF10 hides 4, whatever the punch unit can do.
constexpr PdUiCondition_t kNoPunchUnitOrFolder = &PdUiAll<kNoPunchUnit, kNoMultiFolder>;
// The installed punch kit does not punch the pattern.
template <PdPunch_e kPattern>
bool KitLacks(PdUiRuleContext const& context) {
    // The pattern is a template argument, so each instantiation has the plain signature of a
    // condition and fits into PdUiAny.
    return PdPunchKitLacks(context.options.Member<DtPunchUnit>().Enum(), kPattern);
}

// The trays each paper-source model leaves out: tray 3, 4, 5 and the bypass tray.
constexpr PdUiCondition_t kNoTray3 =
    &PdUiIs<DtPaperSources, PdPaperSources_e::kNone, PdPaperSources_e::kCV_MB10>;
// The list names models without the tray, so a model that is not named counts as having it. A new
// paper source without tray 4 has to be added here, and the same goes for the other tray
// conditions.
constexpr PdUiCondition_t kNoTray4 =
    &PdUiIs<DtPaperSources, PdPaperSources_e::kNone, PdPaperSources_e::kCV_LU10,
            PdPaperSources_e::kCV_LU20, PdPaperSources_e::kCV_MB10, PdPaperSources_e::kCV_PF20_MB10,
            PdPaperSources_e::kCV_LU20_MB10>;
// Covers the models of kNoTray4 and adds PF10. That model therefore offers trays 3 and 4 but not
// tray 5, while PF20 offers all three.
constexpr PdUiCondition_t kNoTray5 =
    &PdUiIs<DtPaperSources, PdPaperSources_e::kNone, PdPaperSources_e::kCV_PF10,
            PdPaperSources_e::kCV_LU10, PdPaperSources_e::kCV_LU20, PdPaperSources_e::kCV_MB10,
            PdPaperSources_e::kCV_PF20_MB10, PdPaperSources_e::kCV_LU20_MB10>;
// MB10 is absent from this list but present in the three before it, so with that model alone the
// bypass tray is the only one of the four left.
constexpr PdUiCondition_t kNoBypass =
    &PdUiIs<DtPaperSources, PdPaperSources_e::kNone, PdPaperSources_e::kCV_PF10,
            PdPaperSources_e::kCV_PF20, PdPaperSources_e::kCV_LU10, PdPaperSources_e::kCV_LU20>;

// The order has to match the values in TraySetting, because the tray rules pair the two by index.
// Swapping two entries here would hide the wrong trays without a compile error.
constexpr PdUiCondition_t kTrayAbsent[] = {kNoTray3, kNoTray4, kNoTray5, kNoBypass};

// A tray setting with its values for tray 3, tray 4, tray 5 and the bypass tray.
struct TraySetting {
    PdDataTrait const& (*target)(PdUiRuleContext const&);
    // Kept per setting because each one has its own enumeration, in which the same tray may have a
    // different number.
    long values[4];
};

// Seven settings with four trays each, which makes 28 tray rules. A setting added here gets its
// four rules without further changes.
constexpr TraySetting kTraySettings[] = {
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

// Rows that hide a whole setting come first, then rows that hide single values. The two kinds work
// together: a setting disappears when no unit can serve it, and otherwise the value rows remove
// what the installed units lack. The weight rows for tray 3 do not mention models without that
// tray, since the tray itself is hidden by the other table; Thick8 and Thick9 are hidden for trays
// 1 and 2 under every configuration. The multi-fold main bin disappears when the folder is missing
// or any one of the listed accessories is installed.
constexpr PdUiRule kOptionRules[] = {
    // Whole settings.
    PdUiHideIf<DtStaple>(kNoStapler),
    PdUiHideIf<DtDivideOutput>(kNoStapler),
    PdUiHideIf<DtDivideOutputPages>(kNoStapler),
    PdUiHideIf<DtPunch>(kNoPunching),
    PdUiHideIf<DtFold>(kNoFolding),
    PdUiHideIf<DtFoldDirection>(kNoFolding),
    PdUiHideIf<DtStitch>(kNoStitching),
    PdUiHideIf<DtTrim>(kNoSaddleStitcher),
    PdUiHideIf<DtSquareFold>(kNoSquareFoldUnit),
    PdUiHideIf<DtSquareFoldStrength>(kNoSquareFoldUnit),
    PdUiHideIf<DtSlit>(kNoTrimUnit),
    PdUiHideIf<DtSlitPositionTop>(kNoTrimUnit),
    PdUiHideIf<DtSlitPositionBottom>(kNoTrimUnit),
    PdUiHideIf<DtSlitMargin>(kNoTrimUnit),
    PdUiHideIf<DtCrease>(kNoCreasingUnit),
    PdUiHideIf<DtCreaseSide>(kNoCreasingUnit),
    PdUiHideIf<DtCreasePosition1Value>(kNoCreasingUnit),
    PdUiHideIf<DtCreasePosition2Value>(kNoCreasingUnit),
    PdUiHideIf<DtCreasePosition3Value>(kNoCreasingUnit),
    PdUiHideIf<DtCreasePosition4Value>(kNoCreasingUnit),
    PdUiHideIf<DtPerfectBindMode>(kNoBinder),
    PdUiHideIf<DtPerfectBindTrim>(kNoBinder),
    PdUiHideIf<DtPerfectBindTrimSpine>(kNoBinder),
    PdUiHideIf<DtPerfectBindDuplex>(kNoBinder),
    PdUiHideIf<DtPerfectBindPaperProfileIndex>(kNoBinder),
    PdUiHideIf<DtPerfectBindTray>(kNoBinder),
    PdUiHideIf<DtPerfectBindGlossy>(kNoBinder),
    PdUiHideIf<DtPerfectBindPaperSize>(kNoBinder),
    PdUiHideIf<DtPerfectBindSlit>(&PdUiAny<kNoBinder, kNoTrimUnit>),
    PdUiHideIf<DtPerfectBindSlitPositionTop>(&PdUiAny<kNoBinder, kNoTrimUnit>),
    PdUiHideIf<DtPerfectBindSlitPositionBottom>(&PdUiAny<kNoBinder, kNoTrimUnit>),
    PdUiHideIf<DtPerfectBindCrease>(&PdUiAny<kNoBinder, kNoCreasingUnit>),
    PdUiHideIf<DtPIFrontCoverTray>(kNoPostInsertion),
    PdUiHideIf<DtPIFrontSheets>(kNoPostInsertion),
    PdUiHideIf<DtPIFrontCoverPaperProfileIndex>(kNoPostInsertion),
    PdUiHideIf<DtPIBackCoverTray>(kNoPostInsertion),
    PdUiHideIf<DtPIBackSheets>(kNoPostInsertion),
    PdUiHideIf<DtPIBackCoverPaperProfileIndex>(kNoPostInsertion),
    PdUiHideIf<DtThirdPartyFinisherMode>(kNoThirdPartyFinisher),
    PdUiHideIf<DtRingBinding>(kNoRingBinder),
    PdUiHideIf<DtPrintedSideFirst>(kNoRingBinder),
    PdUiHideIf<DtPrintedSideLast>(kNoRingBinder),
    PdUiHideIf<DtOutputBin>(kNoOutputBin),
    PdUiHideIf<DtOffsetCopies>(&PdUiAll<kNoStapler, kNoStacker>),
    PdUiHideIf<DtOffsetPages>(&PdUiAll<kNoStapler, kNoStacker>),
    PdUiHideIf<DtOffsetCopiesCount>(&PdUiAll<kNoStapler, kNoStacker>),
    PdUiHideIf<DtOffsetPagesCount>(&PdUiAll<kNoStapler, kNoStacker>),
    PdUiHideIf<DtPile>(kNoStacker),
    PdUiHideIf<DtPITonerSave>(&PdUiIs<DtTonerSaveMode, PdTonerSaveMode_e::kNone>),
    PdUiHideIf<DtTonerSave>(&PdUiIs<DtTonerSaveMode, PdTonerSaveMode_e::kNone>),
    PdUiHideIf<DtPdfRip>(
        &PdUiIs<DtAppeInterpreterEnabled, PdAppeInterpreterEnabled_e::kNotInstalled>),
    PdUiHideIf<DtUsePdfVt2FilePath>(
        &PdUiIs<DtAppeInterpreterEnabled, PdAppeInterpreterEnabled_e::kNotInstalled>),

    // Media weights the paper sources and staplers cannot feed.
    PdUiHideValueIf<DtMediaWeightAuto>(PdMediaWeightAuto_e::kThick8,
                                       &PdUiIs<DtPaperSources, PdPaperSources_e::kNone>),
    PdUiHideValueIf<DtMediaWeightAuto>(
        PdMediaWeightAuto_e::kThick9,
        &PdUiIs<DtPaperSources, PdPaperSources_e::kNone, PdPaperSources_e::kCV_PF10,
                PdPaperSources_e::kCV_LU10, PdPaperSources_e::kCV_LU20, PdPaperSources_e::kCV_MB10,
                PdPaperSources_e::kCV_PF20_MB10, PdPaperSources_e::kCV_LU20_MB10>),
    PdUiHideValueIf<DtMediaWeightTray1>(PdMediaWeightTray1_e::kThick8, &PdUiAlways),
    PdUiHideValueIf<DtMediaWeightTray2>(PdMediaWeightTray2_e::kThick8, &PdUiAlways),
    PdUiHideValueIf<DtMediaWeightTray1>(PdMediaWeightTray1_e::kThick9, &PdUiAlways),
    PdUiHideValueIf<DtMediaWeightTray2>(PdMediaWeightTray2_e::kThick9, &PdUiAlways),
    PdUiHideValueIf<DtMediaWeightPITray1>(PdMediaWeightPITray1_e::kThick9, &PdUiAlways),
    PdUiHideValueIf<DtMediaWeightPITray2>(PdMediaWeightPITray2_e::kThick9, &PdUiAlways),
    PdUiHideValueIf<DtMediaWeightTray3>(PdMediaWeightTray3_e::kThick8,
                                        &PdUiIs<DtPaperSources, PdPaperSources_e::kCV_PF10>),
    PdUiHideValueIf<DtMediaWeightTray3>(
        PdMediaWeightTray3_e::kThick9,
        &PdUiIs<DtPaperSources, PdPaperSources_e::kCV_PF10, PdPaperSources_e::kCV_LU10,
                PdPaperSources_e::kCV_LU20, PdPaperSources_e::kCV_PF20_MB10,
                PdPaperSources_e::kCV_LU20_MB10>),
    PdUiHideValueIf<DtMediaWeightTray4>(PdMediaWeightTray4_e::kThick9,
                                        &PdUiIs<DtPaperSources, PdPaperSources_e::kCV_PF10>),
    PdUiHideValueIf<DtMediaWeightMBT>(
        PdMediaWeightMBT_e::kThick9,
        &PdUiIs<DtPaperSources, PdPaperSources_e::kCV_MB10, PdPaperSources_e::kCV_PF20_MB10,
                PdPaperSources_e::kCV_LU20_MB10>),
    PdUiHideValueIf<DtMediaWeightPITray1>(PdMediaWeightPITray1_e::kThick7, kStaplerFs10OrFs30),
    PdUiHideValueIf<DtMediaWeightPITray1>(PdMediaWeightPITray1_e::kThick8, kStaplerFs10OrFs30),
    PdUiHideValueIf<DtMediaWeightPITray2>(PdMediaWeightPITray2_e::kThick7, kStaplerFs10OrFs30),
    PdUiHideValueIf<DtMediaWeightPITray2>(PdMediaWeightPITray2_e::kThick8, kStaplerFs10OrFs30),

    // Stapling, punching, folding and stitching the units cannot do.
    PdUiHideValueIf<DtStaple>(PdStaple_e::k2Staples, &PdUiIs<DtStapler, PdStapler_e::kCV_FS20>),
    PdUiHideValueIf<DtStaple>(PdStaple_e::k2StaplesWide, kStaplerFs10OrFs30),
    PdUiHideValueIf<DtStaple>(PdStaple_e::k2StaplesNormal, kStaplerFs10OrFs30),
    PdUiHideValueIf<DtStaple>(PdStaple_e::k2StaplesNarrow, kStaplerFs10OrFs30),
    PdUiHideValueIf<DtPunch>(PdPunch_e::k2Holes,
                             &PdUiAny<kNoPunchUnitOrFolder, &KitLacks<PdPunch_e::k2Holes>>),
    PdUiHideValueIf<DtPunch>(
        PdPunch_e::k3Holes,
        &PdUiAny<kNoPunchUnitOrFolder, &PdUiIs<DtMultiFolder, PdMultiFolder_e::kCV_MF20>,
                 &KitLacks<PdPunch_e::k3Holes>>),
    PdUiHideValueIf<DtPunch>(
        PdPunch_e::k4Holes,
        &PdUiAny<kNoPunchUnitOrFolder, &PdUiIs<DtMultiFolder, PdMultiFolder_e::kCV_MF10>,
                 &KitLacks<PdPunch_e::k4Holes>>),
    PdUiHideValueIf<DtPunch>(PdPunch_e::kGBCStreampunch, kNoMultiHolePunch),
    PdUiHideValueIf<DtFold>(PdFold_e::kCenterFold, kNoMultiFolder),
    PdUiHideValueIf<DtFold>(PdFold_e::kZFold, kNoMultiFolder),
    PdUiHideValueIf<DtFold>(PdFold_e::kZigZag, kNoMultiFolder),
    PdUiHideValueIf<DtFold>(PdFold_e::kDoubleParallel, kNoMultiFolder),
    PdUiHideValueIf<DtFold>(PdFold_e::kGateFold, kNoMultiFolder),
    PdUiHideValueIf<DtFold>(PdFold_e::kLetterFold, &PdUiAll<kNoMultiFolder, kStaplerWithoutSaddle>),
    PdUiHideValueIf<DtFold>(PdFold_e::kMultiLetterFold, kNoSaddle),
    PdUiHideValueIf<DtFold>(PdFold_e::kMultiCenterFold, &PdUiAll<kNoSaddle, kStaplerWithoutSaddle>),
    PdUiHideValueIf<DtStitch>(PdStitch_e::k4Positions,
                              &PdUiAny<&PdUiIs<DtSaddleStitcher, PdSaddleStitcher_e::kCV_SD10>,
                                       &PdUiIs<DtSaddleUnit, PdSaddleUnit_e::kCV_SU10>,
                                       &PdUiIs<DtStapler, PdStapler_e::kCV_FS30>>),

    PdUiHideValueIf<DtPerfectBindTray>(PdPerfectBindTray_e::kPITray1, kNoMultiFolder),
    PdUiHideValueIf<DtPerfectBindTray>(PdPerfectBindTray_e::kPITray2, kNoMultiFolder),

    // Output bins of accessories that are not there.
    PdUiHideValueIf<DtOutputBin>(PdOutputBin_e::kStackerAuto,
                                 &PdUiIs<DtStacker, PdStacker_e::kNone, PdStacker_e::kCV_LS10>),
    PdUiHideValueIf<DtOutputBin>(PdOutputBin_e::kStacker2Main,
                                 &PdUiIs<DtStacker, PdStacker_e::kNone, PdStacker_e::kCV_LS10>),
    PdUiHideValueIf<DtOutputBin>(PdOutputBin_e::kStacker2Sub,
                                 &PdUiIs<DtStacker, PdStacker_e::kNone, PdStacker_e::kCV_LS10>),
    PdUiHideValueIf<DtOutputBin>(PdOutputBin_e::kStacker1Main, kNoStacker),
    PdUiHideValueIf<DtOutputBin>(PdOutputBin_e::kStacker1Sub, kNoStacker),
    PdUiHideValueIf<DtOutputBin>(
        PdOutputBin_e::kMultiFoldMain,
        &PdUiAny<
            kNoMultiFolder, &PdUiIs<DtStacker, PdStacker_e::kCV_LS10, PdStacker_e::kCV_LS20>,
            &PdUiIs<DtStapler, PdStapler_e::kCV_FS20>,
            &PdUiIs<DtSaddleStitcher, PdSaddleStitcher_e::kCV_SD10, PdSaddleStitcher_e::kCV_SD20>,
            &PdUiIs<DtBinder, PdBinder_e::kCV_PB10>,
            &PdUiIs<DtMultiHolePunch, PdMultiHolePunch_e::kCV_GP10>,
            &PdUiIs<DtRingBinder, PdRingBinder_e::kCV_RB10>>),
    PdUiHideValueIf<DtOutputBin>(
        PdOutputBin_e::kMultiFoldSub,
        &PdUiAny<kNoMultiFolder,
                 &PdUiAll<&PdUiIs<DtBinder, PdBinder_e::kCV_PB10>, kNoSaddleStitcher, kNoStacker>>),
    PdUiHideValueIf<DtOutputBin>(PdOutputBin_e::kSaddleSub, kNoSaddleStitcher),
    PdUiHideValueIf<DtOutputBin>(PdOutputBin_e::kStaplerMain, kNoStapler),
    PdUiHideValueIf<DtOutputBin>(PdOutputBin_e::kStaplerSub, kNoStapler),
    PdUiHideValueIf<DtOutputBin>(PdOutputBin_e::kBinderSub, kNoBinder),
    PdUiHideValueIf<DtOutputBin>(PdOutputBin_e::kThirdPartyFinisher, kNoThirdPartyFinisher),
};

// Every tray setting hides the values of the trays its paper sources leave out.
constexpr auto kTrayRules = [] {
    // The size is the product of both arrays, and the loops below fill exactly that many rows, so
    // no empty rule remains.
    std::array<PdUiRule, std::size(kTraySettings) * std::size(kTrayAbsent)> rules{};
    std::size_t row = 0;
    // Rows are grouped by setting, so a rule sits at four times the setting's index plus the
    // tray's index. The input slot is setting 3 and the bypass tray is entry 3, which puts their
    // rule at 15.
    for (TraySetting const& setting : kTraySettings)
        for (std::size_t tray = 0; tray < std::size(kTrayAbsent); ++tray)
            rules[row++] = {setting.target, setting.values[tray], PdUiRuleForm_e::Hide,
                            kTrayAbsent[tray]};
    return rules;
}();

}  // namespace

// The span points at a constant with static storage, so it stays valid for the life of the
// program.
std::span<PdUiRule const> PdInstallableOptionUiRuleTable() { return kOptionRules; }
// Kept apart from the table above because these rows are generated; a caller that wants the full
// rule set has to read both.
std::span<PdUiRule const> PdInstallableOptionTrayUiRuleTable() { return kTrayRules; }

// Adds to whatever the state already holds and does not clear it first. The record and the
// parameters reach the rules through the context, although the conditions defined here look only
// at the installable options.
void PdApplyInstallableOptionUiRules(PdUiState& state, PdCoreData const& record,
                                     PdInstallableOptions const& options,
                                     PdUiStateParams const& params) {
    // One context serves both tables, so they judge the same record, options and parameters.
    PdUiRuleContext const context{record, options, params};
    PdApplyUiRules(state, kOptionRules, context);
    PdApplyUiRules(state, kTrayRules, context);
}
