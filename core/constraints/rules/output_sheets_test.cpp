// Pile permission, the offset sheet count, trimming, the main paper profile and the per-page
// repeat mode.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/perfect_bind_test_support.h"
#include "core/constraints/rules/remedy_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/testing/case_value.h"

namespace {

using OutputSheetsExpected = std::vector<PdCaseValue>;

using PileHold = PdHoldOtherRuleBodies<DtPile>;

// Each bin is tried three ways: free to change, with OutputBin on the stack, where it must stay,
// and with piling turned off, which must leave the bin alone.
PD_RULE_TEST(PileRules, PilingGivesUpTheTraysThatCannotPile, PileHold) {
    struct Case {
        unsigned int bin;
        bool givenUp;
    };
    // Bins 3, 5 and 7 to 12 are given up; 0, 1, 2, 4 and 6 are kept.
    Case const cases[] = {{1, false}, {2, false}, {3, true}, {4, false}, {5, true},
                          {6, false}, {7, true},  {8, true}, {9, true},  {10, true},
                          {11, true}, {12, true}, {0, false}};
    for (Case const& c : cases) {
        SCOPED_TRACE("bin " + std::to_string(c.bin));
        PdCoreData const start = PdWithValues(
            PdUnboundRecord(), {PdV<DtOutputBin>(PdValueOfNumber<DtOutputBin>(c.bin))});
        // The list names what changes besides piling itself, so an empty one means that nothing
        // else may change.
        OutputSheetsExpected const expected =
            c.givenUp ? OutputSheetsExpected{PdV<DtOutputBin>(PdOutputBin_e::kAuto)}
                      : OutputSheetsExpected{};
        PdExpectChange<DtPile>(unit, start, PdPile_e::kTrue, expected);
        PdExpectChange<DtPile>(unit, start, PdPile_e::kTrue, {}, {nullptr, {"OutputBin"}});
        PdExpectChange<DtPile>(unit, start, PdPile_e::kFalse, {});
    }
}

using OutputSheetsOffsetHold = PdHoldOtherRuleBodies<DtOffsetPagesCount>;

// Sheets per stack other than one switch offsetting by sheets on, one copy per stack, also while
// those stand on the stack.
PD_RULE_TEST(OffsetPagesCountRules, SheetsPerStackSwitchOffsettingOn, OutputSheetsOffsetHold) {
    // Both settings start away from the values the rule gives them, off and 4 copies, so that
    // skipping either one would show. The last call, with a count of 1, must leave them at off and
    // 4.
    PdCoreData const start =
        PdWithValues(PdUnboundRecord(),
                     {PdV<DtOffsetPages>(PdOffsetPages_e::kFalse), PdV<DtOffsetCopiesCount>(4)});
    OutputSheetsExpected const on = {PdV<DtOffsetPages>(PdOffsetPages_e::kTrue),
                                     PdV<DtOffsetCopiesCount>(1)};
    PdExpectChange<DtOffsetPagesCount>(unit, start, 5, on);
    // The same list is expected with both names on the stack, unlike in the piling test, where a
    // setting on the stack keeps its value.
    PdExpectChange<DtOffsetPagesCount>(unit, start, 5, on,
                                       {nullptr, {"OffsetPages", "OffsetCopiesCount"}});
    PdExpectChange<DtOffsetPagesCount>(unit, start, 1, {});
}

using TrimHold = PdHoldOtherRuleBodies<DtTrim>;

// Installed options for the cover cases: the cover trays are expected to change only in a call
// that passes these.
PdInstallableOptions const sc_postInserter =
    PdInstallableOptionsBuilder().Set<DtPostInserter>(PdPostInserter_e::kCV_PI10).Build();

PD_RULE_TEST(TrimRules, TrimmingFoldsInTheMiddleWithoutPostInserterCovers, TrimHold) {
    // Has to live as long as the calls below, so that size and media limits add no changes of
    // their own to those of the fold and the covers.
    PdAllowEverySizeAndMedium const allowed;
    // Folds 0 to 7 must each end as kMultiCenterFold, while fold 8 must come through unchanged.
    for (unsigned int fold = 0; fold <= 8; ++fold) {
        SCOPED_TRACE("fold " + std::to_string(fold));
        PdCoreData const start =
            PdWithValues(PdUnboundRecord(), {PdV<DtFold>(PdValueOfNumber<DtFold>(fold))});
        PdExpectChange<DtTrim>(unit, start, 1,
                               fold == 8
                                   ? OutputSheetsExpected{}
                                   : OutputSheetsExpected{PdV<DtFold>(PdFold_e::kMultiCenterFold)});
    }
    // The fold is already the one that trimming asks for, which leaves the two cover trays as the
    // only settings that can change.
    PdCoreData const covers =
        PdWithValues(PdUnboundRecord(), {PdV<DtFold>(PdFold_e::kMultiCenterFold),
                                         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray2),
                                         PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray1)});
    PdExpectChange<DtTrim>(unit, covers, 1,
                           {PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone),
                            PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kNone)},
                           {&sc_postInserter});
    // Neither condition is enough alone: trimming without the inserter keeps both covers, and so
    // does the inserter with trimming set to 0.
    PdExpectChange<DtTrim>(unit, covers, 1, {});
    PdExpectChange<DtTrim>(unit, covers, 0, {}, {&sc_postInserter});
}

// The trimmer's page sizes (kind 24) and media (kind 21).
PD_RULE_TEST(TrimRules, TrimmerSizesAndMedia, TrimHold) {
    PdAllowEverySizeAndMedium const allowed;
    // Starting from the fold that trimming asks for keeps the fold rule quiet, so each expected
    // list shows a size or media remedy alone.
    PdCoreData const start =
        PdWithValues(PdUnboundRecord(), {PdV<DtFold>(PdFold_e::kMultiCenterFold)});
    {
        // With A4 forbidden for trimming, the target size is expected to move to A3. The braces
        // end this override before the media cases, which must not meet the size limit as well.
        PdPaperSizeCatalogueOverride const noA4(PdPaperSizeConstraintTrim,
                                                {PdForbiddenSize(kTargetA4)});
        PdExpectChange<DtTrim>(unit, start, 1, {PdV<DtTargetPaperSize>(kTargetA3)});
    }
    // Not enclosed in braces, so it stays in force for both media calls below.
    PdMediaCatalogueOverride const noFine(PdMediaDataConstraintTrim,
                                          {PdForbiddenMedium(PdMediaTypeAuto_e::kFine)});
    // Tray 1 is both chosen and loaded with fine paper, which makes the forbidden medium the one
    // in use.
    PdCoreData const fine = PdWithValues(start, {PdV<DtInputSlot>(PdInputSlot_e::kTray1),
                                                 PdV<DtMediaTypeTray1>(PdMediaTypeTray1_e::kFine)});
    PdExpectChange<DtTrim>(unit, fine, 1, {PdV<DtInputSlot>(PdInputSlot_e::kAuto)});
    // The first remedy, letting go of the tray, is barred while InputSlot is on the stack, so
    // trimming itself goes back to off. The list may therefore also name the setting being
    // changed, and its value then replaces the requested one.
    PdExpectChange<DtTrim>(unit, fine, 1, {PdV<DtTrim>(PdTrim_e::kFalse)},
                           {nullptr, {"InputSlot"}});
}

using ProfileHold = PdHoldOtherRuleBodies<DtMainPaperProfileIndex>;

// The target size follows a profile with a page size and gives it back without one.
PD_RULE_TEST(MainPaperProfileRules, TheTargetSizeFollowsTheProfile, ProfileHold) {
    PdCoreData const sized =
        PdWithValues(PdUnboundRecord(),
                     {PdV<DtMainPaperProfileSize>(PdValueOfNumber<DtMainPaperProfileSize>(1)),
                      PdV<DtMainPaperProfileWidth>(210000), PdV<DtMainPaperProfileHeight>(297000)});
    // The counterpart without a page size has width and height 0. Its target size already follows
    // the profile, so there is something to give back.
    PdCoreData const unsized = PdWithValues(
        PdUnboundRecord(), {PdV<DtMainPaperProfileSize>(PdValueOfNumber<DtMainPaperProfileSize>(
                                PdValueOfNumber<DtMainPaperProfileSize>(26))),
                            PdV<DtMainPaperProfileWidth>(0), PdV<DtMainPaperProfileHeight>(0),
                            PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kPaperProfile)});
    // Each case carries its own start, because the outcome depends on the profile's size and the
    // current target as well as on the new index.
    struct Case {
        char const* what;
        PdCoreData start;
        unsigned int index;
        OutputSheetsExpected expected;
    };
    // Index 3 chooses a profile and 0 chooses none. The third case starts at index 3, so that
    // going to 0 is a real change. Without a profile only a target of kPaperProfile returns to
    // automatic; in the last case kA3 is the user's own size and stays.
    Case const cases[] = {
        {"a profile with a page size",
         sized,
         3,
         {PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kPaperProfile)}},
        {"a profile without a page size",
         unsized,
         3,
         {PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto)}},
        {"no profile",
         PdWithValues(sized,
                      {PdV<DtMainPaperProfileIndex>(PdValueOfNumber<DtMainPaperProfileIndex>(3)),
                       PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kPaperProfile)}),
         0,
         {PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto)}},
        {"no profile, another size kept",
         PdWithValues(sized, {PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kA3)}),
         0,
         {}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        PdExpectChange<DtMainPaperProfileIndex>(unit, c.start, c.index, c.expected);
        // With TargetPaperSize on the stack, every case expects the target to stay as it was,
        // including the three that change it otherwise.
        PdExpectChange<DtMainPaperProfileIndex>(unit, c.start, c.index, {},
                                                {nullptr, {"TargetPaperSize"}});
    }
}

using RepeatHold = PdHoldOtherRuleBodies<DtPageSpecificRepeatMode>;

// The repeat mode has no rules but the per-page check, which finds nothing on an empty list.
PD_RULE_TEST(PageSpecificRepeatModeRules, OnlyThePerPageCheck, RepeatHold) {
    // Both values are tried, and either change must stay confined to the repeat mode itself.
    PdExpectChange<DtPageSpecificRepeatMode>(unit, PdUnboundRecord(), 1, {});
    PdExpectChange<DtPageSpecificRepeatMode>(unit, PdUnboundRecord(), 0, {});
}

}  // namespace
