/*
 * Stores A4 through the page size rule and compares the job before and after, with some paper size
 * lists replaced while a test runs. The fixture opens the lists of the kinds in play, and a case
 * then forbids A4 under one kind, so a change can be traced to that kind. The jobs differ in input
 * tray and automatic-tray weight, the two inputs that decide whether the rule acts and which kind
 * it tests.
 */
#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/remedy_test_support.h"

namespace {

class PageSizeRule : public ::testing::Test {
protected:
    PdHoldOtherRuleBodies<DtPageSize> const m_hold;
    // Tray 2's kind is listed too because one job below feeds from that tray.
    PdAllowEverySize const m_sizes{
        {PdPaperSizeConstraintAutoTray, PdPaperSizeConstraintAutoTrayThick7,
         PdPaperSizeConstraintAutoTrayThick8, PdPaperSizeConstraintAutoTrayThick9,
         PdPaperSizeConstraintTray2}};
};

// The automatic tray's weight chooses the kind that all three rules test; only that kind forbids
// A4 here, so each of feed direction, binding and target size acts in turn.
TEST_F(PageSizeRule, TheAutomaticTraysWeightChoosesTheKind) {
    struct Case {
        char const* name;
        PdMediaWeightAuto_e weight;
        PdPaperSizeConstraint_e kind;
    };
    // The last two rows share the plain automatic kind: Thick6 and an unset weight both fall back
    // to it.
    Case const cases[] = {
        {"Thick9", PdMediaWeightAuto_e::kThick9, PdPaperSizeConstraintAutoTrayThick9},
        {"Thick8", PdMediaWeightAuto_e::kThick8, PdPaperSizeConstraintAutoTrayThick8},
        {"Thick7", PdMediaWeightAuto_e::kThick7, PdPaperSizeConstraintAutoTrayThick7},
        {"Thick6", PdMediaWeightAuto_e::kThick6, PdPaperSizeConstraintAutoTray},
        {"no weight", PdMediaWeightAuto_e::kNoSet, PdPaperSizeConstraintAutoTray},
    };
    for (Case const& c : cases) {
        PdCheckRemedyGroup<DtPageSize>(
            {c.name, c.kind, PdA4Job().Set<DtMediaWeightAuto>(c.weight).Build()},
            PdPageSize_e::kA4);
    }
}

TEST_F(PageSizeRule, AnotherWeightsKindOrAnotherTrayChangesNothing) {
    struct Case {
        char const* name;
        PdInputSlot_e slot;
        PdMediaWeightAuto_e weight;
        PdPaperSizeConstraint_e kind;
    };
    // Each row forbids A4 under a kind that the job does not select. Thick8, for example, selects
    // the Thick8 kind while the plain automatic kind is the one forbidden.
    Case const cases[] = {
        {"Thick8 does not test the lighter kind", PdInputSlot_e::kAuto,
         PdMediaWeightAuto_e::kThick8, PdPaperSizeConstraintAutoTray},
        {"Thick6 does not test the Thick7 kind", PdInputSlot_e::kAuto, PdMediaWeightAuto_e::kThick6,
         PdPaperSizeConstraintAutoTrayThick7},
        {"tray 2: the automatic tray's kind is not tested", PdInputSlot_e::kTray2,
         PdMediaWeightAuto_e::kNoSet, PdPaperSizeConstraintAutoTray},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop, so one row's forbidden kind is released before the next row
        // sets its own.
        PdPaperSizeCatalogueOverride const forbid(c.kind, PdForbiddenFor(PdRemedyStep::TargetSize));
        // The job starts on A3, so that storing A4 is a real change and PageSize has to show up as
        // a difference.
        PdCoreData const start = PdA4Job()
                                     .Set<DtInputSlot>(c.slot)
                                     .Set<DtMediaWeightAuto>(c.weight)
                                     .Set<DtPageSize>(PdPageSize_e::kA3)
                                     .Build();
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after = PdRunOnPath<DtPageSize>(path, start, PdPageSize_e::kA4);
            // The whole text is compared, so a second setting that gave way would fail the row.
            EXPECT_EQ(PdDescribeDifferences(start, after), "PageSize");
        }
    }
}

// Once automatic feed lets the size pass, the binding and the target size stay: each step
// computes the final page size afresh.
TEST_F(PageSizeRule, LaterStepsSeeTheRepairOfEarlierOnes) {
    PdPaperSizeCatalogueOverride const forbid(PdPaperSizeConstraintAutoTray,
                                              PdForbiddenFor(PdRemedyStep::FeedDir));
    // Staples and a top binding give the binding step something to take back, should it still find
    // the size forbidden after the feed direction was released.
    PdCoreData const start = PdA4Job()
                                 .Set<DtStaple>(PdStaple_e::k2Staples)
                                 .Set<DtBinding>(PdBinding_e::kTop)
                                 .Set<DtFeedDir>(PdFeedDir_e::kLongEdge)
                                 .Set<DtPageSize>(PdPageSize_e::kA3)
                                 .Build();
    for (PdRulePath const path : kRulePaths) {
        PdCoreData const after = PdRunOnPath<DtPageSize>(path, start, PdPageSize_e::kA4);
        EXPECT_EQ(PdDescribeDifferences(start, after), "PageSize FeedDir");
    }
}

}  // namespace
