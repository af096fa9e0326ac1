// The perfect binding mode and its companions. Unit runs hold every other rule body to the
// generic body; the chain runs check only what every change leaves behind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/perfect_bind_test_support.h"
#include "core/constraints/rules/remedy_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/setting_values.h"
#include "core/model/testing/case_value.h"
#include "core/model/testing/value_text.h"

namespace {

using PerfectBindModeHold = PdHoldOtherRuleBodies<DtPerfectBindMode>;
using Modes = std::vector<PdPerfectBindMode_e>;

// Rows 27 and 28 hold the address of this object, not a copy, so it has to stay at namespace scope
// for as long as sc_rows is in use. The blank cover case in WhatABoundBookKeeps runs with the same
// options.
PdInstallableOptions const kPerfect_bind_mode_postInserter =
    PdInstallableOptionsBuilder().Set<DtPostInserter>(PdPostInserter_e::kCV_PI10).Build();

// The modes that bind a book, so kNone is left out. Rows that apply whatever the cover looks like
// take this list, and the page size test repeats its three changes for each of the five modes.
// sc_rows copies the list while it is being initialized, so the definition has to stay above the
// table.
Modes const kBound = {PdPerfectBindMode_e::kBlank, PdPerfectBindMode_e::k1In1Port,
                      PdPerfectBindMode_e::k1In1Land, PdPerfectBindMode_e::k2In1,
                      PdPerfectBindMode_e::k3In1};
// The bound modes without kBlank. Rows 3, 15, 16, 18, 19, 22 and 23 apply to these alone, because
// a blank cover may still be fed from a tray. A new printed mode belongs in both this list and
// kBound.
Modes const kPrinted = {PdPerfectBindMode_e::k1In1Port, PdPerfectBindMode_e::k1In1Land,
                        PdPerfectBindMode_e::k2In1, PdPerfectBindMode_e::k3In1};
// The seven staple values other than kNone, for rows 9 and 12, which drop any staple. Rows 10 and
// 11 split the same seven into three single and four double staples, so a new staple value goes
// here and into one of those two rows.
std::vector<PdCaseValue> const kStaples =
    PdVs<DtStaple>({PdStaple_e::k1Staple, PdStaple_e::k1StapleLeft, PdStaple_e::k1StapleRight,
                    PdStaple_e::k2Staples, PdStaple_e::k2StaplesNarrow, PdStaple_e::k2StaplesNormal,
                    PdStaple_e::k2StaplesWide});

// One row of table A: choosing each of `modes` while the target, their setting, holds each of
// `froms` sets it to `to`; with the target on the stack it stays.
struct Row {
    // Starts with the row's number in table A, so that a failure message leads back to the table.
    char const* what;
    Modes modes;
    std::vector<PdCaseValue> froms;  // the target's values
    // Has to belong to the same setting as every entry of `froms`; the table test checks this
    // before it uses the row.
    PdCaseValue to;
    // Null except in rows 27 and 28, which apply only with a post inserter installed. The pointer
    // goes into the run settings as it is, null included.
    PdInstallableOptions const* options = nullptr;
    // Values written into the record before the one from `froms`. Rows 27 and 28 already put the
    // cover tray on kPBTray here; otherwise the forced rows 20 and 21 would move it too and the
    // row would show a second change.
    std::vector<PdCaseValue> start = {};
};

// Rows 1 to 34 but the forced ones (20, 21, 29, 30), in the table's order.
std::vector<Row> const sc_rows = {
    {"1 no cover printed on two sides",
     {PdPerfectBindMode_e::kNone},
     PdVs<DtPerfectBindDuplex>({PdPerfectBindDuplex_e::kTrue}),
     PdV<DtPerfectBindDuplex>(PdPerfectBindDuplex_e::kFalse)},
    {"2 blank cover not two-sided",
     {PdPerfectBindMode_e::kBlank},
     PdVs<DtPerfectBindDuplex>({PdPerfectBindDuplex_e::kTrue}),
     PdV<DtPerfectBindDuplex>(PdPerfectBindDuplex_e::kFalse)},
    {"3 printed cover off the post inserter and binder trays", kPrinted,
     PdVs<DtPerfectBindTray>({PdPerfectBindTray_e::kPITray1, PdPerfectBindTray_e::kPITray2,
                              PdPerfectBindTray_e::kPBTray}),
     PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray1)},
    {"4 face down", kBound, PdVs<DtFaceUp>({PdFaceUp_e::kTrue}), PdV<DtFaceUp>(PdFaceUp_e::kFalse)},
    {"5 sorted", kBound, PdVs<DtCollate>({PdCollate_e::kGroup}),
     PdV<DtCollate>(PdCollate_e::kSort)},
    {"6 no offset copies", kBound, PdVs<DtOffsetCopies>({PdOffsetCopies_e::kTrue}),
     PdV<DtOffsetCopies>(PdOffsetCopies_e::kFalse)},
    {"7 no offset sheets", kBound, PdVs<DtOffsetPages>({PdOffsetPages_e::kTrue}),
     PdV<DtOffsetPages>(PdOffsetPages_e::kFalse)},
    {"8 no separation", kBound, PdVs<DtSeparation>({PdSeparation_e::kTrue}),
     PdV<DtSeparation>(PdSeparation_e::kFalse)},
    {"9 blank cover: no staple",
     {PdPerfectBindMode_e::kBlank},
     kStaples,
     PdV<DtStaple>(PdStaple_e::kNone)},
    {"10 one in one: no single staple",
     {PdPerfectBindMode_e::k1In1Port, PdPerfectBindMode_e::k1In1Land},
     PdVs<DtStaple>({PdStaple_e::k1Staple, PdStaple_e::k1StapleLeft, PdStaple_e::k1StapleRight}),
     PdV<DtStaple>(PdStaple_e::kNone)},
    {"11 one in one: no two staples",
     {PdPerfectBindMode_e::k1In1Port, PdPerfectBindMode_e::k1In1Land},
     PdVs<DtStaple>({PdStaple_e::k2Staples, PdStaple_e::k2StaplesNarrow,
                     PdStaple_e::k2StaplesNormal, PdStaple_e::k2StaplesWide}),
     PdV<DtStaple>(PdStaple_e::kNone)},
    {"12 two and three in one: no staple",
     {PdPerfectBindMode_e::k2In1, PdPerfectBindMode_e::k3In1},
     kStaples,
     PdV<DtStaple>(PdStaple_e::kNone)},
    {"13 no holes", kBound,
     PdVs<DtPunch>(
         {PdPunch_e::k2Holes, PdPunch_e::k3Holes, PdPunch_e::k4Holes, PdPunch_e::kGBCStreampunch}),
     PdV<DtPunch>(PdPunch_e::kNone)},
    {"14 no fold but the Z-fold", kBound,
     PdVs<DtFold>({PdFold_e::kCenterFold, PdFold_e::kLetterFold, PdFold_e::kZigZag,
                   PdFold_e::kDoubleParallel, PdFold_e::kGateFold, PdFold_e::kMultiLetterFold,
                   PdFold_e::kMultiCenterFold}),
     PdV<DtFold>(PdFold_e::kNone)},
    {"15 printed cover: no front cover from a tray", kPrinted,
     PdVs<DtFrontCoverTray>({PdFrontCoverTray_e::kTray1, PdFrontCoverTray_e::kTray2,
                             PdFrontCoverTray_e::kTray3, PdFrontCoverTray_e::kTray4,
                             PdFrontCoverTray_e::kTray5}),
     PdV<DtFrontCoverTray>(PdFrontCoverTray_e::kNone)},
    {"16 printed cover: no back cover from a tray", kPrinted,
     PdVs<DtBackCoverTray>({PdBackCoverTray_e::kTray1, PdBackCoverTray_e::kTray2,
                            PdBackCoverTray_e::kTray3, PdBackCoverTray_e::kTray4,
                            PdBackCoverTray_e::kTray5}),
     PdV<DtBackCoverTray>(PdBackCoverTray_e::kNone)},
    {"17 no ring binding", kBound, PdVs<DtRingBinding>({PdRingBinding_e::kTrue}),
     PdV<DtRingBinding>(PdRingBinding_e::kFalse)},
    {"18 printed cover: no front cover from the bypass tray", kPrinted,
     PdVs<DtFrontCoverTray>({PdFrontCoverTray_e::kMBT}),
     PdV<DtFrontCoverTray>(PdFrontCoverTray_e::kNone)},
    {"19 printed cover: no back cover from the bypass tray", kPrinted,
     PdVs<DtBackCoverTray>({PdBackCoverTray_e::kMBT}),
     PdV<DtBackCoverTray>(PdBackCoverTray_e::kNone)},
    {"22 printed cover: no post-inserter front cover", kPrinted,
     PdVs<DtPIFrontCoverTray>({PdPIFrontCoverTray_e::kPITray1, PdPIFrontCoverTray_e::kPITray2}),
     PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone)},
    {"23 printed cover: no post-inserter back cover", kPrinted,
     PdVs<DtPIBackCoverTray>({PdPIBackCoverTray_e::kPITray1, PdPIBackCoverTray_e::kPITray2}),
     PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kNone)},
    {"24 only bins that take a bound book", kBound,
     PdVs<DtOutputBin>({PdOutputBin_e::kStackerAuto, PdOutputBin_e::kStacker1Main,
                        PdOutputBin_e::kStacker1Sub, PdOutputBin_e::kStacker2Main,
                        PdOutputBin_e::kStacker2Sub, PdOutputBin_e::kMultiFoldSub,
                        PdOutputBin_e::kSaddleSub, PdOutputBin_e::kStaplerMain,
                        PdOutputBin_e::kStaplerSub, PdOutputBin_e::kBinderSub}),
     PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
    {"25 no glossy cover without printing",
     {PdPerfectBindMode_e::kNone, PdPerfectBindMode_e::kBlank},
     PdVs<DtPerfectBindGlossy>({PdPerfectBindGlossy_e::kTrue}),
     PdV<DtPerfectBindGlossy>(PdPerfectBindGlossy_e::kFalse)},
    {"26 no page layout", kBound,
     PdVs<DtLayout>({PdLayout_e::kBooklet, PdLayout_e::kAdhBinding, PdLayout_e::k2in1,
                     PdLayout_e::k4in1Horizontal, PdLayout_e::k4in1Vertical, PdLayout_e::k2Repeat,
                     PdLayout_e::k2RepeatReverseLeft, PdLayout_e::k2RepeatReverseRight,
                     PdLayout_e::k2RepeatReverseTop, PdLayout_e::k2RepeatReverseBottom,
                     PdLayout_e::k4Repeat, PdLayout_e::k8Repeat}),
     PdV<DtLayout>(PdLayout_e::kNone)},
    {"27 blank cover: post-inserter front cover goes with a post inserter",
     {PdPerfectBindMode_e::kBlank},
     PdVs<DtPIFrontCoverTray>({PdPIFrontCoverTray_e::kPITray1, PdPIFrontCoverTray_e::kPITray2}),
     PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone),
     &kPerfect_bind_mode_postInserter,
     {PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kPBTray)}},
    {"28 blank cover: post-inserter back cover goes with a post inserter",
     {PdPerfectBindMode_e::kBlank},
     PdVs<DtPIBackCoverTray>({PdPIBackCoverTray_e::kPITray1, PdPIBackCoverTray_e::kPITray2}),
     PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kNone),
     &kPerfect_bind_mode_postInserter,
     {PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kPBTray)}},
    {"31 no cover crease without binding",
     {PdPerfectBindMode_e::kNone},
     PdVs<DtPerfectBindCrease>({PdPerfectBindCrease_e::kSpine, PdPerfectBindCrease_e::kGutter,
                                PdPerfectBindCrease_e::kBoth}),
     PdV<DtPerfectBindCrease>(PdPerfectBindCrease_e::kNone)},
    {"32 no creasing", kBound,
     PdVs<DtCrease>(
         {PdCrease_e::k1Piece, PdCrease_e::k2Pieces, PdCrease_e::k3Pieces, PdCrease_e::k4Pieces}),
     PdV<DtCrease>(PdCrease_e::kOff)},
    {"33 no slitting", kBound, PdVs<DtSlit>({PdSlit_e::kFirstOnly, PdSlit_e::kAll}),
     PdV<DtSlit>(PdSlit_e::kOff)},
    {"34 no poster printing", kBound,
     PdVs<DtPosterPrint>({PdPosterPrint_e::kCentral, PdPosterPrint_e::kPartial,
                          PdPosterPrint_e::kDivided, PdPosterPrint_e::kCentralDivided}),
     PdV<DtPosterPrint>(PdPosterPrint_e::kOff)},
};

// Runs every pairing of a row's modes with its start values, twice each: once with the target free
// to change and once with it on the stack. Row 10, with two modes and three staples, gives six
// pairings and so twelve changes. A mode added to kBound or kPrinted therefore widens many rows at
// once.
PD_RULE_TEST(PerfectBindModeRules, TableATakesBackWhatABoundBookCannotHave, PerfectBindModeHold) {
    // Kept as a named local so that it lasts until the test ends; an unnamed temporary would be
    // destroyed at the end of this statement.
    PdAllowEverySizeAndMedium const allowed;
    for (Row const& row : sc_rows) {
        for (PdPerfectBindMode_e const mode : row.modes) {
            for (PdCaseValue const& from : row.froms) {
                // Three loops share the same expectations, so the row text alone would not tell
                // which pairing failed. The start value appears as its number, next to the mode.
                SCOPED_TRACE(std::string(row.what) + ", mode " + PdEnumText(mode) + ", from " +
                             std::to_string(from.Number()));
                // Checks the table, not the rule: comparing the addresses of the two members shows
                // whether a row mixes two settings by mistake. The expectation does not stop the
                // test, so the remaining rows still run.
                EXPECT_EQ(&from.Member(), &row.to.Member())
                    << from.Name() << " to " << row.to.Name();
                // The row's own start values go in first and the tested value after them, so the
                // tested value wins if both name the same setting.
                PdCoreData start = PdWithValues(PdUnboundRecord(), row.start);
                start = PdWithValues(start, {from});
                // With the target free, the row's end value is the one companion expected. In row
                // 5, kGroup becomes kSort for each bound mode.
                PdExpectChange<DtPerfectBindMode>(unit, start, mode, {row.to}, {row.options});
                // Naming the target's setting puts it on the stack, and the empty list says that
                // nothing else moves in its place. In row 5 the job then stays at kGroup although
                // the mode is still chosen.
                PdExpectChange<DtPerfectBindMode>(unit, start, mode, {},
                                                  {row.options, {from.Name()}});
            }
        }
    }
}

// Rows 20, 21, 29 and 30 set their target also while it stands on the stack.
PD_RULE_TEST(PerfectBindModeRules, ForcedRowsSetAlsoOnTheStack, PerfectBindModeHold) {
    PdAllowEverySizeAndMedium const allowed;
    // Unlike a table row, a case has one mode and a whole list of start values, since the forced
    // rows depend on a second setting such as the post-inserter cover or the crease.
    struct Case {
        char const* what;
        PdPerfectBindMode_e mode;
        std::vector<PdCaseValue> start;
        PdCaseValue
            to;  // the target at what it ends with, its start value where the row does not apply
        // Changes made by other rows under the same choice. Only the two in one case needs it: row
        // 22 takes the post-inserter front cover back there, while the cover tray stays at kTray3.
        std::vector<PdCaseValue> others = {};
    };
    // Five cases in which a forced row applies and three in which it must not. The first two run
    // without installed options, so the post-inserter cover stays set and only the cover tray
    // moves; rows 27 and 28 take that cover back only with the post inserter options. For row 30
    // the spine goes from 20000 to 100000 on a blank cover, but stays at 20000 with a spine crease
    // or for two in one.
    Case const cases[] = {
        {"20 post-inserter front cover: the binder's cover tray",
         PdPerfectBindMode_e::kBlank,
         {PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1),
          PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray3)},
         PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kPBTray)},
        {"21 post-inserter back cover: the binder's cover tray",
         PdPerfectBindMode_e::kBlank,
         {PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray2),
          PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kMBT)},
         PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kPBTray)},
        {"20 only for a blank cover (a printed one takes the post-inserter cover back)",
         PdPerfectBindMode_e::k2In1,
         {PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1),
          PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray3)},
         PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray3),
         {PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone)}},
        {"29 no binding: the full spine",
         PdPerfectBindMode_e::kNone,
         {PdV<DtPerfectBindTrimSpine>(50000)},
         PdV<DtPerfectBindTrimSpine>(100000)},
        {"30 one in one without a crease: the full spine",
         PdPerfectBindMode_e::k1In1Land,
         {PdV<DtPerfectBindTrimSpine>(50000)},
         PdV<DtPerfectBindTrimSpine>(100000)},
        {"30 blank cover without a crease: the full spine",
         PdPerfectBindMode_e::kBlank,
         {PdV<DtPerfectBindTrimSpine>(20000)},
         PdV<DtPerfectBindTrimSpine>(100000)},
        {"30 not with a cover crease",
         PdPerfectBindMode_e::kBlank,
         {PdV<DtPerfectBindTrimSpine>(20000),
          PdV<DtPerfectBindCrease>(PdPerfectBindCrease_e::kSpine)},
         PdV<DtPerfectBindTrimSpine>(20000)},
        {"30 not for two in one",
         PdPerfectBindMode_e::k2In1,
         {PdV<DtPerfectBindTrimSpine>(20000)},
         PdV<DtPerfectBindTrimSpine>(20000)},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        PdCoreData const start = PdWithValues(PdUnboundRecord(), c.start);
        // The target is added even where it keeps its start value, so the cases that do not apply
        // state outright that the tray or the spine width is left alone.
        std::vector<PdCaseValue> expected = c.others;
        expected.push_back(c.to);
        PdExpectChange<DtPerfectBindMode>(unit, start, c.mode, expected);
        // The same expected list as in the run before, although the target is now on the stack.
        // This is what sets the forced rows apart from the table test, whose second run expects an
        // empty list.
        PdExpectChange<DtPerfectBindMode>(unit, start, c.mode, expected, {nullptr, {c.to.Name()}});
    }
}

// A finished job bound as a book, its cover left blank, and the folds and trays a book keeps.
PD_RULE_TEST(PerfectBindModeRules, WhatABoundBookKeeps, PerfectBindModeHold) {
    PdAllowEverySizeAndMedium const allowed;
    // Each of the four values is taken back by a different row: the staples by row 11, the holes
    // by row 13, the front cover by row 15 and the cover tray by row 3.
    PdCoreData const finished = PdWithValues(
        PdUnboundRecord(), {PdV<DtStaple>(PdStaple_e::k2Staples), PdV<DtPunch>(PdPunch_e::k3Holes),
                            PdV<DtFrontCoverTray>(PdFrontCoverTray_e::kTray3),
                            PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kPITray2)});
    // One choice has to bring all four changes together, whereas the table test tries each row by
    // itself.
    PdExpectChange<DtPerfectBindMode>(
        unit, finished, PdPerfectBindMode_e::k1In1Port,
        {PdV<DtStaple>(PdStaple_e::kNone), PdV<DtPunch>(PdPunch_e::kNone),
         PdV<DtFrontCoverTray>(PdFrontCoverTray_e::kNone),
         PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray1)});
    // The front cover from kTray3 is here to show that it survives: row 15 is for printed covers
    // only, so the expected list below does not name it.
    PdCoreData const blankCover =
        PdWithValues(PdUnboundRecord(), {PdV<DtFrontCoverTray>(PdFrontCoverTray_e::kTray3),
                                         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1),
                                         PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray2),
                                         PdV<DtStaple>(PdStaple_e::k1StapleLeft)});
    // Two rows depend on the same post-inserter cover. Row 20 needs it set to move the cover tray
    // from kTray2 to kPBTray, and row 27 then resets it. If the cover were cleared first, the tray
    // would have no reason to move, so this case also guards the order of the two steps.
    PdExpectChange<DtPerfectBindMode>(
        unit, blankCover, PdPerfectBindMode_e::kBlank,
        {PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kPBTray),
         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone), PdV<DtStaple>(PdStaple_e::kNone)},
        {&kPerfect_bind_mode_postInserter});
    // Values just outside the rows' lists: row 14 omits the Z-fold, row 24 omits these two bins,
    // and row 25 does not cover two in one. Each starts from a fresh record, so one kept value
    // cannot hide a change to another.
    for (auto const& kept : std::vector<PdCaseValue>{
             PdV<DtFold>(PdFold_e::kZFold), PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldMain),
             PdV<DtOutputBin>(PdOutputBin_e::kThirdPartyFinisher),
             PdV<DtPerfectBindGlossy>(PdPerfectBindGlossy_e::kTrue)}) {
        SCOPED_TRACE(kept.Name());
        PdExpectChange<DtPerfectBindMode>(unit, PdWithValues(PdUnboundRecord(), {kept}),
                                          PdPerfectBindMode_e::k2In1, {});
    }
}

// B1: the page size under kind 38: automatic feed where that helps, else a larger target size.
PD_RULE_TEST(PerfectBindModeRules, PageSizeRepairedForEveryBoundMode, PerfectBindModeHold) {
    PdAllowEverySizeAndMedium const allowed;
    for (PdPerfectBindMode_e const mode : kBound) {
        SCOPED_TRACE("mode " + PdEnumText(mode));
        {
            // The inner block ends this override before the next one is made, so the two bans are
            // not in force together. Only A4 fed by its long edge is forbidden here.
            PdPaperSizeCatalogueOverride const noLongEdge(
                PdPaperSizeConstraintPerfectBind,
                {PdForbiddenSize(kTargetA4, PdFeedDir_e::kLongEdge)});
            // A4 itself is still allowed, so letting go of the feed direction is enough and the
            // page size is not among the expected changes.
            PdExpectChange<DtPerfectBindMode>(
                unit, PdWithValues(PdUnboundRecord(), {PdV<DtFeedDir>(PdFeedDir_e::kLongEdge)}),
                mode, {PdV<DtFeedDir>(PdFeedDir_e::kAuto)});
        }
        // Now A4 is forbidden whatever the feed direction, so automatic feed cannot help and the
        // page has to grow to A3.
        PdPaperSizeCatalogueOverride const noA4(PdPaperSizeConstraintPerfectBind,
                                                {PdForbiddenSize(kTargetA4)});
        PdExpectChange<DtPerfectBindMode>(unit, PdUnboundRecord(), mode,
                                          {PdV<DtTargetPaperSize>(kTargetA3)});
        // With the page size on the stack there is nothing left to repair, and the empty list
        // shows that the bound mode is kept all the same. Unsuitable body media, in the next test,
        // end the binding instead.
        PdExpectChange<DtPerfectBindMode>(unit, PdUnboundRecord(), mode, {},
                                          {nullptr, {"TargetPaperSize"}});
    }
}

// B2: body media the binder cannot take move the job to the automatic tray, or give up binding
// while the tray may not change or its media are being set.
PD_RULE_TEST(PerfectBindModeRules, BodyMediaMoveTheTrayOrGiveUpBinding, PerfectBindModeHold) {
    PdAllowEverySizeAndMedium const allowed;
    // The catalogue names media by the PdMediaTypeAuto_e values, while the record below uses the
    // tray's own type. The case relies on the two kFine values meaning the same medium.
    PdMediaCatalogueOverride const noFine(PdMediaDataConstraintPerfectBind,
                                          {PdForbiddenMedium(PdMediaTypeAuto_e::kFine)});
    // Both values are needed: the medium counts because its tray is the one chosen to feed the
    // body.
    PdCoreData const start =
        PdWithValues(PdUnboundRecord(), {PdV<DtInputSlot>(PdInputSlot_e::kTray2),
                                         PdV<DtMediaTypeTray2>(PdMediaTypeTray2_e::kFine)});
    // The tray is free to change, so the job moves off tray 2 and the binding is kept.
    PdExpectChange<DtPerfectBindMode>(unit, start, PdPerfectBindMode_e::k1In1Land,
                                      {PdV<DtInputSlot>(PdInputSlot_e::kAuto)});
    // The input slot is on the stack, so the job cannot leave the tray. The rule then overrules
    // the very value being chosen, and the mode ends at kNone instead of k1In1Land.
    PdExpectChange<DtPerfectBindMode>(unit, start, PdPerfectBindMode_e::k1In1Land,
                                      {PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone)},
                                      {nullptr, {"InputSlot"}});
    // Here the slot could still move, but the tray's medium is on the stack. Binding is given up
    // rather than the job being led away from the tray whose medium is being set.
    PdExpectChange<DtPerfectBindMode>(unit, start, PdPerfectBindMode_e::k3In1,
                                      {PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone)},
                                      {nullptr, {"MediaTypeTray2"}});
}

// B3: cover tray media that fail the creased cover's list first take the crease back.
PD_RULE_TEST(PerfectBindModeRules, CoverTrayMediaTakeTheCreaseBack, PerfectBindModeHold) {
    PdAllowEverySizeAndMedium const allowed;
    // This is the list for a creased cover, not the body list of the test before. Kfine is
    // forbidden only there, so the same tray will do once the crease is gone.
    PdMediaCatalogueOverride const noFine(PdMediaDataConstraintPerfectBindTrayCrease,
                                          {PdForbiddenMedium(PdMediaTypeAuto_e::kFine)});
    // All three values play a part: the crease selects the stricter list, tray 1 holds the
    // forbidden medium, and the cover is fed from tray 1.
    PdCoreData const start =
        PdWithValues(PdUnboundRecord(), {PdV<DtPerfectBindCrease>(PdPerfectBindCrease_e::kSpine),
                                         PdV<DtMediaTypeTray1>(PdMediaTypeTray1_e::kFine),
                                         PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray1)});
    // Dropping the crease comes first, so the cover tray stays at kTray1 and is not listed.
    PdExpectChange<DtPerfectBindMode>(unit, start, PdPerfectBindMode_e::k2In1,
                                      {PdV<DtPerfectBindCrease>(PdPerfectBindCrease_e::kNone)});
    // With the crease on the stack the stricter list still applies, so the cover moves to kTray2,
    // and the two in one mode is kept.
    PdExpectChange<DtPerfectBindMode>(unit, start, PdPerfectBindMode_e::k2In1,
                                      {PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray2)},
                                      {nullptr, {"PerfectBindCrease"}});
}

using CompanionHold =
    PdHoldOtherRuleBodies<DtPerfectBindGlossy, DtPerfectBindDuplex, DtPerfectBindTrimSpine>;

// A glossy or two-sided cover is printed; a spine width of its own needs two in one.
PD_RULE_TEST(PerfectBindCompanionRules, CoverChoicesPullTheModeAlong, CompanionHold) {
    struct Case {
        char const* what;
        // Wraps the setting and its new value together, so that changes to three different
        // settings fit in one table.
        PdRuleCaseSetter set;
        PdPerfectBindMode_e modeBefore;
        // The crease as a number, turned into the setting's value when the record is built. It
        // matters only to the spine cases; the glossy and two-sided ones leave it at 0.
        unsigned int crease;
        PdPerfectBindMode_e modeAfter;
    };
    // A spine width of 50000 turns a blank cover into two in one with crease 0, but leaves it
    // blank with crease 1. Without binding the crease does not count: none with crease 1 still
    // becomes two in one. The full width of 100000 changes nothing, and a printed mode already in
    // place satisfies the glossy cover.
    Case const cases[] = {
        {"glossy: none to one in one", PdSetBy<DtPerfectBindGlossy>(PdPerfectBindGlossy_e::kTrue),
         PdPerfectBindMode_e::kNone, 0, PdPerfectBindMode_e::k1In1Port},
        {"glossy: blank to one in one", PdSetBy<DtPerfectBindGlossy>(PdPerfectBindGlossy_e::kTrue),
         PdPerfectBindMode_e::kBlank, 0, PdPerfectBindMode_e::k1In1Port},
        {"glossy: two in one stays", PdSetBy<DtPerfectBindGlossy>(PdPerfectBindGlossy_e::kTrue),
         PdPerfectBindMode_e::k2In1, 0, PdPerfectBindMode_e::k2In1},
        {"glossy off: nothing", PdSetBy<DtPerfectBindGlossy>(PdPerfectBindGlossy_e::kFalse),
         PdPerfectBindMode_e::kBlank, 0, PdPerfectBindMode_e::kBlank},
        {"two-sided: none to one in one",
         PdSetBy<DtPerfectBindDuplex>(PdPerfectBindDuplex_e::kTrue), PdPerfectBindMode_e::kNone, 0,
         PdPerfectBindMode_e::k1In1Port},
        {"two-sided: blank to one in one",
         PdSetBy<DtPerfectBindDuplex>(PdPerfectBindDuplex_e::kTrue), PdPerfectBindMode_e::kBlank, 0,
         PdPerfectBindMode_e::k1In1Port},
        {"spine: none to two in one", PdSetBy<DtPerfectBindTrimSpine>(50000),
         PdPerfectBindMode_e::kNone, 1, PdPerfectBindMode_e::k2In1},
        {"spine: blank to two in one", PdSetBy<DtPerfectBindTrimSpine>(50000),
         PdPerfectBindMode_e::kBlank, 0, PdPerfectBindMode_e::k2In1},
        {"spine: one in one landscape to two in one", PdSetBy<DtPerfectBindTrimSpine>(50000),
         PdPerfectBindMode_e::k1In1Land, 0, PdPerfectBindMode_e::k2In1},
        {"spine with a crease: blank stays", PdSetBy<DtPerfectBindTrimSpine>(50000),
         PdPerfectBindMode_e::kBlank, 1, PdPerfectBindMode_e::kBlank},
        {"spine with a crease: one in one stays", PdSetBy<DtPerfectBindTrimSpine>(50000),
         PdPerfectBindMode_e::k1In1Port, 2, PdPerfectBindMode_e::k1In1Port},
        {"full spine: nothing", PdSetBy<DtPerfectBindTrimSpine>(100000), PdPerfectBindMode_e::kNone,
         0, PdPerfectBindMode_e::kNone},
    };
    for (Case const& c : cases) {
        PdCoreData core = PdWithValues(
            PdUnboundRecord(),
            {PdV<DtPerfectBindMode>(c.modeBefore),
             PdV<DtPerfectBindCrease>(PdValueOfNumber<DtPerfectBindCrease>(c.crease))});
        // The setter changes `core` in place, so the copy has to be taken before the call for the
        // check to have something to compare with.
        PdCoreData const before = core;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        c.set(core, params);
        // The check answers with text, and an empty one means it found nothing wrong. It runs in
        // unit and chain runs alike.
        EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "") << c.what;
        // Only unit runs pin the exact mode; in a chain run the other rules also have their say,
        // so the general check above has to do.
        if (unit) {
            EXPECT_EQ(core.Member<DtPerfectBindMode>().Enum(), c.modeAfter) << c.what;
        }
    }
}

// Through every rule: choosing a glossy cover on a blank-cover book prints the cover, and a
// blank cover afterwards takes the glossy cover back.
TEST(PerfectBindChains, GlossyCoverAndBackToBlank) {
    PdAllowEverySizeAndMedium const allowed;
    PdCoreData const start = PdUnboundRecord();
    // Starts without binding, so the glossy cover has to bring in a printed mode by itself. The 1
    // is the setting's number for kTrue, as the second expectation below confirms.
    PdCoreData const glossy = PdRunFinishingChange<DtPerfectBindGlossy>(start, 1);
    EXPECT_EQ(glossy.Member<DtPerfectBindMode>().Enum(), PdPerfectBindMode_e::k1In1Port);
    EXPECT_EQ(glossy.Member<DtPerfectBindGlossy>().Enum(), PdPerfectBindGlossy_e::kTrue);
    // Continues from the record the first change left, not from `start`: the cover has to be
    // glossy already for the blank mode to have something to take back.
    PdCoreData const blank =
        PdRunFinishingChange<DtPerfectBindMode>(glossy, PdPerfectBindMode_e::kBlank);
    EXPECT_EQ(blank.Member<DtPerfectBindGlossy>().Enum(), PdPerfectBindGlossy_e::kFalse);
    // A separate chain that goes back to `start`, giving row 29 through every rule: a spine width
    // of 50000 returns to 100000 when no binding is chosen.
    PdCoreData const spine = PdRunFinishingChange<DtPerfectBindMode>(
        PdWithValues(start, {PdV<DtPerfectBindTrimSpine>(50000)}), PdPerfectBindMode_e::kNone);
    EXPECT_EQ(spine.Member<DtPerfectBindTrimSpine>().Val(), 100000U);
}

}  // namespace
