// Pile permission, the offset sheet count, trimming, the main paper profile and the per-page
// repeat mode.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/perfect_bind_test_support.h"
#include "core/constraints/rules/remedy_test_support.h"
#include "core/constraints/testing/case_number.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

using OutputSheetsExpected = std::vector<std::pair<char const*, PdCaseNumber>>;

using PileHold = PdHoldOtherRuleBodies<DtPile>;

PD_RULE_TEST(PileRules, PilingGivesUpTheTraysThatCannotPile, PileHold) {
    struct Case {
        unsigned int bin;
        bool givenUp;
    };
    Case const cases[] = {{1, false}, {2, false}, {3, true}, {4, false}, {5, true},
                          {6, false}, {7, true},  {8, true}, {9, true},  {10, true},
                          {11, true}, {12, true}, {0, false}};
    for (Case const& c : cases) {
        SCOPED_TRACE("bin " + std::to_string(c.bin));
        PdCoreData const start = PdWithValues(PdUnboundRecord(), {{"OutputBin", c.bin}});
        OutputSheetsExpected const expected =
            c.givenUp ? OutputSheetsExpected{{"OutputBin", 0}} : OutputSheetsExpected{};
        PdExpectChange<DtPile>(unit, start, PdPile_e::kTrue, expected);
        PdExpectChange<DtPile>(unit, start, PdPile_e::kTrue, {}, {nullptr, {"OutputBin"}});
        PdExpectChange<DtPile>(unit, start, PdPile_e::kFalse, {});
    }
}

using OutputSheetsOffsetHold = PdHoldOtherRuleBodies<DtOffsetPagesCount>;

// Sheets per stack other than one switch offsetting by sheets on, one copy per stack, also while
// those stand on the stack.
PD_RULE_TEST(OffsetPagesCountRules, SheetsPerStackSwitchOffsettingOn, OutputSheetsOffsetHold) {
    PdCoreData const start =
        PdWithValues(PdUnboundRecord(), {{"OffsetPages", 0}, {"OffsetCopiesCount", 4}});
    OutputSheetsExpected const on = {{"OffsetPages", 1}, {"OffsetCopiesCount", 1}};
    PdExpectChange<DtOffsetPagesCount>(unit, start, 5, on);
    PdExpectChange<DtOffsetPagesCount>(unit, start, 5, on,
                                       {nullptr, {"OffsetPages", "OffsetCopiesCount"}});
    PdExpectChange<DtOffsetPagesCount>(unit, start, 1, {});
}

using TrimHold = PdHoldOtherRuleBodies<DtTrim>;

PdInstallableOptions const sc_postInserter =
    PdInstallableOptionsBuilder().Set<DtPostInserter>(PdPostInserter_e::kCV_PI10).Build();

PD_RULE_TEST(TrimRules, TrimmingFoldsInTheMiddleWithoutPostInserterCovers, TrimHold) {
    PdAllowEverySizeAndMedium const allowed;
    for (unsigned int fold = 0; fold <= 8; ++fold) {
        SCOPED_TRACE("fold " + std::to_string(fold));
        PdCoreData const start = PdWithValues(PdUnboundRecord(), {{"Fold", fold}});
        PdExpectChange<DtTrim>(
            unit, start, 1, fold == 8 ? OutputSheetsExpected{} : OutputSheetsExpected{{"Fold", 8}});
    }
    PdCoreData const covers = PdWithValues(
        PdUnboundRecord(), {{"Fold", 8}, {"PIFrontCoverTray", 2}, {"PIBackCoverTray", 1}});
    PdExpectChange<DtTrim>(unit, covers, 1, {{"PIFrontCoverTray", 0}, {"PIBackCoverTray", 0}},
                           {&sc_postInserter});
    PdExpectChange<DtTrim>(unit, covers, 1, {});
    PdExpectChange<DtTrim>(unit, covers, 0, {}, {&sc_postInserter});
}

// The trimmer's page sizes (kind 24) and media (kind 21).
PD_RULE_TEST(TrimRules, TrimmerSizesAndMedia, TrimHold) {
    PdAllowEverySizeAndMedium const allowed;
    PdCoreData const start = PdWithValues(PdUnboundRecord(), {{"Fold", 8}});
    {
        PdPaperSizeCatalogueOverride const noA4(PdPaperSizeConstraintTrim,
                                                {PdForbiddenSize(kTargetA4)});
        PdExpectChange<DtTrim>(unit, start, 1, {{"TargetPaperSize", kTargetA3}});
    }
    PdMediaCatalogueOverride const noFine(PdMediaDataConstraintTrim,
                                          {PdForbiddenMedium(PdMediaTypeAuto_e::kFine)});
    PdCoreData const fine = PdWithValues(start, {{"InputSlot", 1}, {"MediaTypeTray1", 3}});
    PdExpectChange<DtTrim>(unit, fine, 1, {{"InputSlot", 0}});
    PdExpectChange<DtTrim>(unit, fine, 1, {{"Trim", 0}}, {nullptr, {"InputSlot"}});
}

using ProfileHold = PdHoldOtherRuleBodies<DtMainPaperProfileIndex>;

// The target size follows a profile with a page size and gives it back without one.
PD_RULE_TEST(MainPaperProfileRules, TheTargetSizeFollowsTheProfile, ProfileHold) {
    PdCoreData const sized = PdWithValues(PdUnboundRecord(), {{"MainPaperProfileSize", 1},
                                                              {"MainPaperProfileWidth", 210000},
                                                              {"MainPaperProfileHeight", 297000}});
    PdCoreData const unsized =
        PdWithValues(PdUnboundRecord(), {{"MainPaperProfileSize", 26},
                                         {"MainPaperProfileWidth", 0},
                                         {"MainPaperProfileHeight", 0},
                                         {"TargetPaperSize", PdTargetPaperSize_e::kPaperProfile}});
    struct Case {
        char const* what;
        PdCoreData start;
        unsigned int index;
        OutputSheetsExpected expected;
    };
    Case const cases[] = {
        {"a profile with a page size",
         sized,
         3,
         {{"TargetPaperSize", PdTargetPaperSize_e::kPaperProfile}}},
        {"a profile without a page size",
         unsized,
         3,
         {{"TargetPaperSize", PdTargetPaperSize_e::kAuto}}},
        {"no profile",
         PdWithValues(sized, {{"MainPaperProfileIndex", 3},
                              {"TargetPaperSize", PdTargetPaperSize_e::kPaperProfile}}),
         0,
         {{"TargetPaperSize", PdTargetPaperSize_e::kAuto}}},
        {"no profile, another size kept",
         PdWithValues(sized, {{"TargetPaperSize", PdTargetPaperSize_e::kA3}}),
         0,
         {}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        PdExpectChange<DtMainPaperProfileIndex>(unit, c.start, c.index, c.expected);
        PdExpectChange<DtMainPaperProfileIndex>(unit, c.start, c.index, {},
                                                {nullptr, {"TargetPaperSize"}});
    }
}

using RepeatHold = PdHoldOtherRuleBodies<DtPageSpecificRepeatMode>;

// The repeat mode has no rules but the per-page check, which finds nothing on an empty list.
PD_RULE_TEST(PageSpecificRepeatModeRules, OnlyThePerPageCheck, RepeatHold) {
    PdExpectChange<DtPageSpecificRepeatMode>(unit, PdUnboundRecord(), 1, {});
    PdExpectChange<DtPageSpecificRepeatMode>(unit, PdUnboundRecord(), 0, {});
}

}  // namespace
