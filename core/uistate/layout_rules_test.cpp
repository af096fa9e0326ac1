/*
 * Checks which print settings and values the layout rules switch off, by building a record,
 * running PdApplyLayoutUiRules on a fresh state and asking whether a target ended up disabled or
 * hidden. Two static tables drive the checks: one gives the expected result of every imposition
 * target for each layout number, the other pairs a record that triggers a rule with one that does
 * not. Small composable functions describe how each record differs from the builder's defaults.
 * The same two tables are then replayed against the rule tables themselves, so that a rule no case
 * exercises is noticed. A last test covers plug-in mode, where the binding rules must stay out.
 */
#include "core/uistate/layout_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/constraints/testing/record_builder.h"
#include "core/uistate/testing/ui_state_test_support.h"

namespace {

// Runs the complete rule set on a new PdUiState, so nothing carries over from one case to the
// next. The answer is the combined effect of all rules on the target and does not tell which rule
// caused it. A case that is meant to test one rule therefore needs a record in which no other rule
// touches the same target.
bool LayoutRulesIsOff(PdCoreData const& record, PdUiStateParams const& params, PdUiRuleForm_e form,
                      PdUiCaseTarget const& target) {
    PdInstallableOptions const options = PdInstallableOptionsBuilder().Build();
    PdUiState state;
    PdUiRuleContext const context{record, options, params};
    PdApplyLayoutUiRules(state, context);
    // The form matters here: a target can be asked for as disabled or as hidden, and the cases
    // below state which of the two they expect.
    return PdUiIsOff(state, form, target, context);
}

// One line of the expected table: a whole setting, or a single value of one, with its result for
// each layout. Single values get their own row because they can differ within a setting: the
// kMultiCenterFold value of DtFold is disabled for layout 1 only, the other listed folds for 1 and
// 2.
struct ImpositionRow {
    PdUiCaseTarget target;
    // The character at index n belongs to layout number n, 'x' for disabled and '.' for still
    // available. The string must have exactly kLayouts characters, because the tests index it
    // without checking its length. For DtGutter, "x...xx.....xx" reads as disabled for 0, 4, 5, 11
    // and 12.
    char const* marks;  // DtLayout 0 1 2 3 4 5 6 7 8 9 10 11 12
};

// The imposition table: a mark where the setting (value) is disabled for DtLayout 0 to 12. The
// other settings are such that no other rule disables these.
std::vector<ImpositionRow> const& ImpositionRows() {
    // Built on the first call and then shared by reference. The marks point to string literals,
    // which live as long as the program, so the rows need not own them.
    static std::vector<ImpositionRow> const s_rows = {
        {PdUiWhole<DtGutter>(), "x...xx.....xx"},
        {PdUiWhole<DtCutMarkScope>(), "x............"},
        {PdUiValue<DtFold>(PdFold_e::kZFold), ".xx.........."},
        {PdUiValue<DtFold>(PdFold_e::kLetterFold), ".xx.........."},
        {PdUiValue<DtFold>(PdFold_e::kZigZag), ".xx.........."},
        {PdUiValue<DtFold>(PdFold_e::kDoubleParallel), ".xx.........."},
        {PdUiValue<DtFold>(PdFold_e::kGateFold), ".xx.........."},
        {PdUiValue<DtFold>(PdFold_e::kMultiLetterFold), ".xx.........."},
        {PdUiValue<DtFold>(PdFold_e::kMultiCenterFold), ".x..........."},
        {PdUiWhole<DtFoldDirection>(), ".xx.........."},
        {PdUiWhole<DtStaple>(), ".xx.........."},
        {PdUiWhole<DtPunch>(), ".xx.........."},
        {PdUiWhole<DtDuplex>(), ".xx.........."},
        {PdUiWhole<DtCrease>(), ".xx.........."},
        {PdUiWhole<DtRingBinding>(), ".xx.........."},
        {PdUiWhole<DtStitch>(), ".x..........."},
        {PdUiWhole<DtTrim>(), ".x..........."},
        {PdUiWhole<DtSquareFold>(), ".x..........."},
        {PdUiWhole<DtFrontSheets>(), "..x.........."},
        {PdUiWhole<DtBackSheets>(), "..x.........."},
        {PdUiWhole<DtFrontCoverTray>(), ".x.xxx......."},
        {PdUiWhole<DtBackCoverTray>(), ".x.xxx......."},
        {PdUiWhole<DtPIFrontCoverTray>(), ".x.xxxxxxxxxx"},
        {PdUiWhole<DtPIBackCoverTray>(), ".x.xxxxxxxxxx"},
        {PdUiWhole<DtNUpCount>(), ".x.xxxxxxxxxx"},
        {PdUiWhole<DtPerfectBindMode>(), ".xxxxxxxxxxxx"},
        {PdUiWhole<DtPrintPosition>(), ".xxxxxxxxxxxx"},
        {PdUiWhole<DtSeparation>(), ".xxxxxxxxxxxx"},
        {PdUiWhole<DtPosterPrint>(), ".xxxxxxxxxxxx"},
        {PdUiWhole<DtMixedSize>(), "x..xxxxxxxxxx"},
        {PdUiWhole<DtDateStamp>(), "....xx.....xx"},
        {PdUiWhole<DtSetNumberingMode>(), "....xx.....xx"},
        {PdUiWhole<DtPageNumberingMode>(), "...........xx"},
        {PdUiWhole<DtImposQuality>(), "x...xxx....xx"},
        {PdUiWhole<DtCollate>(), "...xxxxxxxxxx"},
        {PdUiWhole<DtChapterMode>(), "...xxxxxxxxxx"},
        {PdUiWhole<DtChapterPages>(), "...xxxxxxxxxx"},
        {PdUiWhole<DtBookletSplitting>(), "xx.xxxxxxxxxx"},
        {PdUiWhole<DtBookletSplittingPages>(), "xx.xxxxxxxxxx"},
        {PdUiWhole<DtCreepInputUnit>(), "xx.xxxxxxxxxx"},
        {PdUiWhole<DtCreep>(), "xx.xxxxxxxxxx"},
        {PdUiWhole<DtBookletBlankInsertion>(), "xx.xxxxxxxxxx"},
    };
    return s_rows;
}

// Layout numbers run from 0 to 12. A further layout needs this count raised and one more mark in
// every row of ImpositionRows, in the same change.
constexpr unsigned kLayouts = 13;

// Gives the layout under test and fixes the settings that could disable a target for another
// reason. For example, chapter mode is on because kFalse would disable DtChapterPages, both cover
// trays are set because kNone would disable DtFrontSheets and DtBackSheets, and the fold is
// kLetterFold because kZFold would disable DtFoldDirection. Likewise kHigh keeps the quality rule
// away from DtGutter, and splitting is on for the sake of DtBookletSplittingPages. With these in
// place, a mark depends on the layout alone.
PdCoreData ImpositionRecord(unsigned layout) {
    return PdCoreDataBuilder()
        .Set<DtLayout>(PdValueOfNumber<DtLayout>(layout))
        .Set<DtImposQuality>(PdImposQuality_e::kHigh)
        .Set<DtChapterMode>(PdChapterMode_e::kTrue)
        .Set<DtBookletSplitting>(PdBookletSplitting_e::kTrue)
        .Set<DtFold>(PdFold_e::kLetterFold)
        .Set<DtFrontCoverTray>(PdFrontCoverTray_e::kTray1)
        .Set<DtBackCoverTray>(PdBackCoverTray_e::kTray1)
        .Build();
}

// Compares both ways: an 'x' must be disabled and a '.' must not be, so a rule that reaches too
// many layouts fails just like one that reaches too few. EXPECT_EQ lets the loops go on after a
// mismatch, so one run lists all wrong cells with their target and layout.
TEST(LayoutUiRules, ImpositionTable) {
    PdUiStateParams const params;
    for (unsigned layout = 0; layout < kLayouts; ++layout) {
        // One record per layout serves all rows, since evaluating a rule set only reads it.
        PdCoreData const record = ImpositionRecord(layout);
        for (ImpositionRow const& row : ImpositionRows()) {
            EXPECT_EQ(LayoutRulesIsOff(record, params, PdUiRuleForm_e::Disable, row.target),
                      row.marks[layout] == 'x')
                << row.target << " with layout " << layout;
        }
    }
}

using LayoutRulesChange = std::function<void(PdCoreDataBuilder&)>;

// Makes a change that sets one setting. The caller names Dt explicitly, and that fixes the type
// the value must have.
template <typename Dt>
LayoutRulesChange LayoutRulesIs(PdValue_t<Dt> value) {
    // The value is captured by copy because the closure is stored in a static table and runs long
    // after this function has returned.
    return [value](PdCoreDataBuilder& b) { b.Set<Dt>(value); };
}

// Joins two changes into one. Since the result is itself a change, calls can be nested: Booklet(2)
// joined with an orientation sets three settings.
LayoutRulesChange LayoutRulesBoth(LayoutRulesChange first, LayoutRulesChange second) {
    // Both functions are captured by copy, so the result does not depend on the arguments'
    // lifetime. The comma operator guarantees that first has finished before second starts.
    return [first, second](PdCoreDataBuilder& b) { first(b), second(b); };
}

// Booklet layout with an N-up count given by number, as several rules depend on both. With count 0
// the creep settings, blank insertion and zoom stay available, while the nonzero counts used in
// the cases disable them. It can also work the other way: in landscape, the kLeft binding is
// disabled with count 0 but not with count 7.
LayoutRulesChange Booklet(unsigned nUp) {
    return LayoutRulesBoth(LayoutRulesIs<DtLayout>(PdLayout_e::kBooklet),
                           LayoutRulesIs<DtNUpCount>(PdValueOfNumber<DtNUpCount>(nUp)));
}

// A pair of records around one rule. The names describe the rule's condition and not the setting:
// after the change in "on" the target must be disabled or hidden, after the one in "off" it must
// not be. The two should differ as little as possible, so that the tested condition is what makes
// the difference.
struct LayoutRulesCase {
    PdUiCaseTarget target;
    PdUiRuleForm_e form;
    LayoutRulesChange on;
    LayoutRulesChange off;
};

// Each rule of the other tables, once with its condition true and once false.
std::vector<LayoutRulesCase> const& OtherCases() {
    auto const disable = PdUiRuleForm_e::Disable;
    auto const hide = PdUiRuleForm_e::Hide;
    // Uses k2in1 because the imposition rules leave DtGutter available there, which lets the
    // quality decide: number 0 disables it, number 1 does not.
    auto const gutterQuality = [](unsigned quality) {
        return LayoutRulesBoth(
            LayoutRulesIs<DtLayout>(PdLayout_e::k2in1),
            LayoutRulesIs<DtImposQuality>(PdValueOfNumber<DtImposQuality>(quality)));
    };
    // Each entry lists target, form, triggering change and non-triggering change, in that order. A
    // setting that can be disabled for separate reasons has an entry for each: DtDivideOutput is
    // disabled without staples, and also with two staples once DtSquareFold is on. Where a second
    // setting would interfere, both changes fix it, as DtDivideOutputPages does with k2Staples.
    // Neighbouring values mark thresholds: the second crease position is disabled for k1Piece but
    // not for k2Pieces, the third for k2Pieces but not for k3Pieces, the fourth for k3Pieces but
    // not for k4Pieces.
    static std::vector<LayoutRulesCase> const s_cases = {
        {PdUiWhole<DtGutter>(), disable, gutterQuality(0), gutterQuality(1)},
        {PdUiWhole<DtCreepInputUnit>(), disable, Booklet(1), Booklet(0)},
        {PdUiWhole<DtCreep>(), disable, Booklet(12), Booklet(0)},
        {PdUiWhole<DtBookletBlankInsertion>(), disable, Booklet(5), Booklet(0)},
        {PdUiWhole<DtScaleToFit>(), disable, Booklet(3),
         LayoutRulesIs<DtLayout>(PdLayout_e::k2in1)},
        {PdUiWhole<DtZoom>(), disable, Booklet(3), Booklet(0)},
        {PdUiWhole<DtChapterPages>(), disable,
         LayoutRulesIs<DtChapterMode>(PdChapterMode_e::kFalse),
         LayoutRulesIs<DtChapterMode>(PdChapterMode_e::kTrue)},
        {PdUiWhole<DtDivideOutput>(), disable, LayoutRulesIs<DtStaple>(PdStaple_e::kNone),
         LayoutRulesIs<DtStaple>(PdStaple_e::k2Staples)},
        {PdUiWhole<DtDivideOutput>(), disable,
         LayoutRulesBoth(LayoutRulesIs<DtStaple>(PdStaple_e::k2Staples),
                         LayoutRulesIs<DtSquareFold>(PdSquareFold_e::kTrue)),
         LayoutRulesIs<DtStaple>(PdStaple_e::k2Staples)},
        {PdUiWhole<DtDivideOutputPages>(), disable,
         LayoutRulesBoth(LayoutRulesIs<DtStaple>(PdStaple_e::k2Staples),
                         LayoutRulesIs<DtDivideOutput>(PdDivideOutput_e::kFalse)),
         LayoutRulesBoth(LayoutRulesIs<DtStaple>(PdStaple_e::k2Staples),
                         LayoutRulesIs<DtDivideOutput>(PdDivideOutput_e::kTrue))},
        {PdUiWhole<DtBookletSplittingPages>(), disable,
         LayoutRulesBoth(LayoutRulesIs<DtLayout>(PdLayout_e::kBooklet),
                         LayoutRulesIs<DtBookletSplitting>(PdBookletSplitting_e::kFalse)),
         LayoutRulesBoth(LayoutRulesIs<DtLayout>(PdLayout_e::kBooklet),
                         LayoutRulesIs<DtBookletSplitting>(PdBookletSplitting_e::kTrue))},
        {PdUiWhole<DtFoldDirection>(), disable, LayoutRulesIs<DtFold>(PdFold_e::kZFold),
         LayoutRulesIs<DtFold>(PdFold_e::kLetterFold)},
        {PdUiWhole<DtCutMarkDuplex>(), disable, LayoutRulesIs<DtDuplex>(PdDuplex_e::kFalse),
         LayoutRulesIs<DtDuplex>(PdDuplex_e::kTrue)},
        {PdUiWhole<DtFaceUp>(), disable,
         LayoutRulesIs<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kTrue),
         LayoutRulesIs<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kFalse)},
        {PdUiWhole<DtNTo1>(), disable,
         LayoutRulesIs<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kTrue),
         LayoutRulesIs<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kFalse)},
        {PdUiWhole<DtOffsetCopiesCount>(), disable,
         LayoutRulesIs<DtOffsetCopies>(PdOffsetCopies_e::kFalse),
         LayoutRulesIs<DtOffsetCopies>(PdOffsetCopies_e::kTrue)},
        {PdUiWhole<DtOffsetPagesCount>(), disable,
         LayoutRulesIs<DtOffsetPages>(PdOffsetPages_e::kFalse),
         LayoutRulesIs<DtOffsetPages>(PdOffsetPages_e::kTrue)},
        {PdUiWhole<DtPrintedSideFirst>(), disable,
         LayoutRulesIs<DtRingBinding>(PdRingBinding_e::kFalse),
         LayoutRulesIs<DtRingBinding>(PdRingBinding_e::kTrue)},
        {PdUiWhole<DtPrintedSideLast>(), disable,
         LayoutRulesIs<DtRingBinding>(PdRingBinding_e::kFalse),
         LayoutRulesIs<DtRingBinding>(PdRingBinding_e::kTrue)},
        {PdUiWhole<DtHorizontalOverlap>(), disable,
         LayoutRulesIs<DtPosterPrint>(PdPosterPrint_e::kPartial),
         LayoutRulesIs<DtPosterPrint>(PdPosterPrint_e::kCentralDivided)},
        {PdUiWhole<DtVerticalOverlap>(), disable,
         LayoutRulesIs<DtPosterPrint>(PdPosterPrint_e::kCentralDivided),
         LayoutRulesIs<DtPosterPrint>(PdPosterPrint_e::kDivided)},
        {PdUiWhole<DtFrontSheets>(), disable,
         LayoutRulesIs<DtFrontCoverTray>(PdFrontCoverTray_e::kNone),
         LayoutRulesIs<DtFrontCoverTray>(PdFrontCoverTray_e::kTray1)},
        {PdUiWhole<DtFrontCoverPaperProfileIndex>(), disable,
         LayoutRulesIs<DtFrontCoverTray>(PdFrontCoverTray_e::kNone),
         LayoutRulesIs<DtFrontCoverTray>(PdFrontCoverTray_e::kTray2)},
        {PdUiWhole<DtFrontCoverPrinted>(), disable,
         LayoutRulesIs<DtFrontCoverTray>(PdFrontCoverTray_e::kNone),
         LayoutRulesIs<DtFrontCoverTray>(PdFrontCoverTray_e::kTray4)},
        {PdUiWhole<DtFrontCoverGlossy>(), disable,
         LayoutRulesIs<DtFrontCoverTray>(PdFrontCoverTray_e::kNone),
         LayoutRulesIs<DtFrontCoverTray>(PdFrontCoverTray_e::kTray3)},
        {PdUiWhole<DtBackSheets>(), disable,
         LayoutRulesIs<DtBackCoverTray>(PdBackCoverTray_e::kNone),
         LayoutRulesIs<DtBackCoverTray>(PdBackCoverTray_e::kTray1)},
        {PdUiWhole<DtBackCoverPaperProfileIndex>(), disable,
         LayoutRulesIs<DtBackCoverTray>(PdBackCoverTray_e::kNone),
         LayoutRulesIs<DtBackCoverTray>(PdBackCoverTray_e::kTray3)},
        {PdUiWhole<DtBackCoverPrinted>(), disable,
         LayoutRulesIs<DtBackCoverTray>(PdBackCoverTray_e::kNone),
         LayoutRulesIs<DtBackCoverTray>(PdBackCoverTray_e::kTray2)},
        {PdUiWhole<DtBackCoverGlossy>(), disable,
         LayoutRulesIs<DtBackCoverTray>(PdBackCoverTray_e::kNone),
         LayoutRulesIs<DtBackCoverTray>(PdBackCoverTray_e::kMBT)},
        {PdUiWhole<DtPIFrontSheets>(), disable,
         LayoutRulesIs<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone),
         LayoutRulesIs<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray2)},
        {PdUiWhole<DtPIFrontCoverPaperProfileIndex>(), disable,
         LayoutRulesIs<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone),
         LayoutRulesIs<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1)},
        {PdUiWhole<DtPIBackSheets>(), disable,
         LayoutRulesIs<DtPIBackCoverTray>(PdPIBackCoverTray_e::kNone),
         LayoutRulesIs<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray1)},
        {PdUiWhole<DtPIBackCoverPaperProfileIndex>(), disable,
         LayoutRulesIs<DtPIBackCoverTray>(PdPIBackCoverTray_e::kNone),
         LayoutRulesIs<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray2)},
        {PdUiWhole<DtPerfectBindTrim>(), disable,
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kNone),
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Port)},
        {PdUiWhole<DtPerfectBindTray>(), disable,
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kNone),
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank)},
        {PdUiWhole<DtPerfectBindPaperProfileIndex>(), disable,
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kNone),
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Land)},
        {PdUiWhole<DtPerfectBindPaperSize>(), disable,
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kNone),
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::k2In1)},
        {PdUiWhole<DtPerfectBindCrease>(), disable,
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kNone),
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank)},
        {PdUiWhole<DtPerfectBindSlit>(), disable,
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kNone),
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Port)},
        {PdUiWhole<DtPerfectBindDuplex>(), disable,
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Port)},
        {PdUiWhole<DtPerfectBindGlossy>(), disable,
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Port)},
        {PdUiWhole<DtPerfectBindTrimSpine>(), disable,
         LayoutRulesBoth(LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Land),
                         LayoutRulesIs<DtPerfectBindCrease>(PdPerfectBindCrease_e::kNone)),
         LayoutRulesBoth(LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Land),
                         LayoutRulesIs<DtPerfectBindCrease>(PdPerfectBindCrease_e::kSpine))},
        {PdUiWhole<DtPerfectBindTrimSpine>(), disable,
         LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kNone),
         LayoutRulesBoth(LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::k2In1),
                         LayoutRulesIs<DtPerfectBindCrease>(PdPerfectBindCrease_e::kNone))},
        {PdUiWhole<DtPerfectBindSlitPositionTop>(), disable,
         LayoutRulesBoth(LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
                         LayoutRulesIs<DtPerfectBindSlit>(PdPerfectBindSlit_e::kFalse)),
         LayoutRulesBoth(LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
                         LayoutRulesIs<DtPerfectBindSlit>(PdPerfectBindSlit_e::kTrue))},
        {PdUiWhole<DtPerfectBindSlitPositionBottom>(), disable,
         LayoutRulesBoth(LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
                         LayoutRulesIs<DtPerfectBindSlit>(PdPerfectBindSlit_e::kFalse)),
         LayoutRulesBoth(LayoutRulesIs<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
                         LayoutRulesIs<DtPerfectBindSlit>(PdPerfectBindSlit_e::kTrue))},
        {PdUiWhole<DtSlitMargin>(), disable, LayoutRulesIs<DtSlit>(PdSlit_e::kFirstOnly),
         LayoutRulesIs<DtSlit>(PdSlit_e::kAll)},
        {PdUiWhole<DtSlitPositionTop>(), disable, LayoutRulesIs<DtSlit>(PdSlit_e::kOff),
         LayoutRulesIs<DtSlit>(PdSlit_e::kAll)},
        {PdUiWhole<DtSlitPositionBottom>(), disable, LayoutRulesIs<DtSlit>(PdSlit_e::kOff),
         LayoutRulesIs<DtSlit>(PdSlit_e::kFirstOnly)},
        {PdUiWhole<DtSquareFoldStrength>(), disable,
         LayoutRulesIs<DtSquareFold>(PdSquareFold_e::kFalse),
         LayoutRulesIs<DtSquareFold>(PdSquareFold_e::kTrue)},
        {PdUiWhole<DtCreaseSide>(), disable,
         LayoutRulesBoth(LayoutRulesIs<DtCrease>(PdCrease_e::k4Pieces),
                         LayoutRulesIs<DtFold>(PdFold_e::kMultiCenterFold)),
         LayoutRulesBoth(LayoutRulesIs<DtCrease>(PdCrease_e::k4Pieces),
                         LayoutRulesIs<DtFold>(PdFold_e::kGateFold))},
        {PdUiWhole<DtCreasePosition1Value>(), disable,
         LayoutRulesBoth(LayoutRulesIs<DtCrease>(PdCrease_e::k1Piece),
                         LayoutRulesIs<DtFold>(PdFold_e::kMultiLetterFold)),
         LayoutRulesIs<DtCrease>(PdCrease_e::k1Piece)},
        {PdUiWhole<DtCreasePosition2Value>(), disable, LayoutRulesIs<DtCrease>(PdCrease_e::k1Piece),
         LayoutRulesIs<DtCrease>(PdCrease_e::k2Pieces)},
        {PdUiWhole<DtCreasePosition3Value>(), disable,
         LayoutRulesIs<DtCrease>(PdCrease_e::k2Pieces),
         LayoutRulesIs<DtCrease>(PdCrease_e::k3Pieces)},
        {PdUiWhole<DtCreasePosition4Value>(), disable,
         LayoutRulesIs<DtCrease>(PdCrease_e::k3Pieces),
         LayoutRulesIs<DtCrease>(PdCrease_e::k4Pieces)},
        {PdUiValue<DtImageShiftType>(PdImageShiftType_e::kSeparateFrontBack), disable,
         LayoutRulesIs<DtDuplex>(PdDuplex_e::kFalse), LayoutRulesIs<DtDuplex>(PdDuplex_e::kTrue)},
        {PdUiValue<DtBinding>(PdBinding_e::kTop), disable,
         LayoutRulesIs<DtLayout>(PdLayout_e::kAdhBinding),
         LayoutRulesBoth(LayoutRulesIs<DtLayout>(PdLayout_e::kAdhBinding),
                         LayoutRulesIs<DtOrientation>(PdOrientation_e::kLand))},
        {PdUiValue<DtBinding>(PdBinding_e::kLeft), disable,
         LayoutRulesBoth(LayoutRulesIs<DtLayout>(PdLayout_e::kAdhBinding),
                         LayoutRulesIs<DtOrientation>(PdOrientation_e::kLand)),
         LayoutRulesIs<DtLayout>(PdLayout_e::kAdhBinding)},
        {PdUiValue<DtBinding>(PdBinding_e::kRight), disable,
         LayoutRulesBoth(Booklet(2), LayoutRulesIs<DtOrientation>(PdOrientation_e::kPort)),
         LayoutRulesBoth(Booklet(2), LayoutRulesIs<DtOrientation>(PdOrientation_e::kLand))},
        {PdUiValue<DtBinding>(PdBinding_e::kTop), disable,
         LayoutRulesBoth(Booklet(9), LayoutRulesIs<DtOrientation>(PdOrientation_e::kPort)),
         LayoutRulesBoth(LayoutRulesIs<DtLayout>(PdLayout_e::k2in1),
                         LayoutRulesIs<DtOrientation>(PdOrientation_e::kPort))},
        {PdUiValue<DtBinding>(PdBinding_e::kLeft), disable,
         LayoutRulesBoth(Booklet(0), LayoutRulesIs<DtOrientation>(PdOrientation_e::kLand)),
         LayoutRulesBoth(Booklet(7), LayoutRulesIs<DtOrientation>(PdOrientation_e::kLand))},
        {PdUiValue<DtLayout>(PdLayout_e::k2RepeatReverseTop), hide,
         LayoutRulesIs<DtOrientation>(PdOrientation_e::kPort),
         LayoutRulesIs<DtOrientation>(PdOrientation_e::kLand)},
        {PdUiValue<DtLayout>(PdLayout_e::k2RepeatReverseBottom), hide,
         LayoutRulesBoth(LayoutRulesIs<DtLayout>(PdLayout_e::k2RepeatReverseBottom),
                         LayoutRulesIs<DtOrientation>(PdOrientation_e::kPort)),
         LayoutRulesIs<DtOrientation>(PdOrientation_e::kLand)},
        {PdUiValue<DtLayout>(PdLayout_e::k2RepeatReverseLeft), hide,
         LayoutRulesIs<DtOrientation>(PdOrientation_e::kLand),
         LayoutRulesIs<DtOrientation>(PdOrientation_e::kPort)},
        {PdUiValue<DtLayout>(PdLayout_e::k2RepeatReverseRight), hide,
         LayoutRulesIs<DtOrientation>(PdOrientation_e::kLand),
         LayoutRulesIs<DtOrientation>(PdOrientation_e::kPort)},
        {PdUiValue<DtStaple>(PdStaple_e::k1StapleLeft), hide,
         LayoutRulesIs<DtBinding>(PdBinding_e::kRight),
         LayoutRulesIs<DtBinding>(PdBinding_e::kTop)},
        {PdUiValue<DtStaple>(PdStaple_e::k1StapleRight), hide,
         LayoutRulesIs<DtBinding>(PdBinding_e::kLeft), LayoutRulesIs<DtBinding>(PdBinding_e::kTop)},
        {PdUiValue<DtStaple>(PdStaple_e::k1Staple), hide,
         LayoutRulesIs<DtBinding>(PdBinding_e::kTop), LayoutRulesIs<DtBinding>(PdBinding_e::kLeft)},
    };
    return s_cases;
}

// Settings that a case does not mention keep the builder's defaults, so the cases rely on these.
// DtChapterPages is expected to be available after setting only the chapter mode, which the
// imposition table allows for layouts 0 to 2, and DtFoldDirection after setting only the fold,
// which rules out 1 and 2. The default layout thus has to be 0, and another default would break
// cases that look unrelated.
TEST(LayoutUiRules, RulesOfOtherSettings) {
    PdUiStateParams const params;
    for (LayoutRulesCase const& c : OtherCases()) {
        // Each half of a case starts from its own builder, so the settings of the triggering
        // change cannot leak into the other record.
        PdCoreDataBuilder on;
        c.on(on);
        PdCoreDataBuilder off;
        c.off(off);
        EXPECT_TRUE(LayoutRulesIsOff(on.Build(), params, c.form, c.target)) << c.target;
        EXPECT_FALSE(LayoutRulesIsOff(off.Build(), params, c.form, c.target)) << c.target;
    }
}

// Turns a change into a finished record, starting from the defaults. The change must hold a
// function, since calling an empty std::function throws.
PdCoreData LayoutRulesBuilt(LayoutRulesChange const& change) {
    PdCoreDataBuilder builder;
    change(builder);
    return builder.Build();
}

// Guards the completeness of the cases, where the tests above guard their results. It hands the
// rule tables to PdUiRowReach, replays all cases as pairs of a triggering and a non-triggering
// context, and finally asks for the rows that were not reached. Whoever adds a rule to either
// table should add a case for it here too.
TEST(LayoutUiRules, EveryRowIsReachedByACase) {
    PdInstallableOptions const options = PdInstallableOptionsBuilder().Build();
    PdUiStateParams const params;
    // Both tables are needed, because the DtBinding cases belong to the rules that are skipped in
    // plug-in mode.
    PdUiRowReach reach({PdLayoutUiRuleTable(), PdLayoutBindingUiRuleTable()});
    for (ImpositionRow const& row : ImpositionRows()) {
        // Pairs every layout that disables the target with every layout that leaves it available.
        // DtGutter has 5 marks and 8 dots, which makes 40 pairs; DtStitch, with one mark, makes
        // 12. A row of only marks or only dots would make no pair and so contribute nothing to the
        // reach.
        for (unsigned on = 0; on < kLayouts; ++on) {
            for (unsigned off = 0; off < kLayouts; ++off) {
                // Also drops the pairs with on equal to off, since one mark cannot be both 'x' and
                // something else.
                if (row.marks[on] != 'x' || row.marks[off] == 'x') continue;
                PdCoreData const onRecord = ImpositionRecord(on);
                PdCoreData const offRecord = ImpositionRecord(off);
                // Needs a name because Mark takes the address of this context, while the
                // triggering one can be a temporary that lasts until the call ends.
                PdUiRuleContext const offContext{offRecord, options, params};
                reach.Mark(row.target, {onRecord, options, params}, &offContext);
            }
        }
    }
    // These cases bring their own counterpart, so each gives exactly one pair. The form is not
    // passed on: hidden and disabled targets are marked alike, and only RulesOfOtherSettings tells
    // them apart.
    for (LayoutRulesCase const& c : OtherCases()) {
        PdCoreData const on = LayoutRulesBuilt(c.on);
        PdCoreData const off = LayoutRulesBuilt(c.off);
        PdUiRuleContext const offContext{off, options, params};
        reach.Mark(c.target, {on, options, params}, &offContext);
    }
    // A record of plain defaults supplies the context for the query about the remaining rows.
    PdCoreData const record = PdCoreDataBuilder().Build();
    EXPECT_EQ(reach.Unreached({record, options, params}), "");
}

// A plug-in host lays out the document: no binding side is disabled for it.
TEST(LayoutUiRules, BindingRulesAreNotEvaluatedInPlugInMode) {
    // A booklet in landscape is chosen because the binding rules do act on it in the normal mode:
    // OtherCases expects kLeft to be disabled for this combination with an N-up count of 0.
    PdCoreData const record = PdCoreDataBuilder()
                                  .Set<DtLayout>(PdLayout_e::kBooklet)
                                  .Set<DtOrientation>(PdOrientation_e::kLand)
                                  .Build();
    PdInstallableOptions const options = PdInstallableOptionsBuilder().Build();
    // Only the mode differs from the default parameters. Those leave it off, as otherwise the
    // DtBinding cases of OtherCases could not be disabled.
    PdUiStateParams const params{.bPlugInMode = true};
    // Applies the rules directly instead of going through LayoutRulesIsOff, because the check
    // needs the state's lists and not the answer for one target.
    PdUiState state;
    PdApplyLayoutUiRules(state, PdUiRuleContext{record, options, params});
    // Looks for the setting itself and not for a certain value, so an entry for any binding side
    // fails the test. The enable list is searched as well, so the rules may not leave a DtBinding
    // entry there either.
    for (auto const& list : {state.GetEnableList(), state.GetDisableList()})
        for (PdUiStateEntry const& entry : list)
            EXPECT_FALSE(entry.setting == PdDataTraitReference(record.Member<DtBinding>()));
}

}  // namespace
