// The staple rule's page-size remedies, one list forbidding A4 at a time: which of automatic
// feed, the other binding side, the partner setting and the target size repairs it.

#include <gtest/gtest.h>

#include <string>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/finishing_test_support.h"
#include "core/constraints/testing/record_builder.h"
#include "core/model/testing/case_value.h"
#include "core/model/testing/value_text.h"

namespace {

// Runs the staple rule on A4 records while a single paper-size list forbids A4, and compares the
// members that moved with those the case names. A case gives the record as stored numbers, the
// list and feed direction to forbid, and the members already being set. The test builds a start
// record, applies the staple change and measures the result against that start with just the
// staple replaced. What remains is the remedy alone, so any other member the rule touches fails
// the case.
struct RemedyCase {
    char const* what;
    // Stored numbers, turned into values by PdValueOfNumber when the record is built. The cases
    // fill these fields by position and they share one type, so swapping two of them still
    // compiles but changes what the cases mean.
    unsigned int staple, fold, duplex, punch, feedDir, binding;
    unsigned int orientation;
    PdPaperSizeConstraint_e kind;
    unsigned int forbiddenFeed;  // 0 both, 1 long edge, 2 short edge
    // Names of members that count as already being set when the rule runs. The rule leaves them
    // alone, which is how a case shuts off one remedy and reaches the next.
    std::vector<char const*> onStack;
    char const* changed;  // besides the staple, in record order
    // `changed` gives names alone; these are the values the named members must end at. An empty
    // list checks no value.
    std::vector<PdCaseValue> values;
};

TEST(StapleRule, PageSizeRemediesTryFeedBindingPartnerAndTarget) {
    PdHoldOtherRuleBodies<DtStaple> const hold;
    PdAllowEverySizeAndMedium const allowed;
    // Four cases with staple 4 and duplex 1 show the steps. With long-edge feed forbidden, the
    // binding moves to the top. With both feeds forbidden, no feed or binding helps and duplex
    // goes off. With Duplex on the stack too, the target size becomes A3. With PageSize and Duplex
    // on the stack, nothing moves.
    RemedyCase const cases[] = {
        // The feed and duplex remedies and the holes beside a staple first.
        {"duplex: long-edge feed forbidden, automatic feed",
         1,
         0,
         1,
         0,
         PdNumberOf(PdFeedDir_e::kLongEdge),
         2,
         0,
         PdPaperSizeConstraintStapleDuplex,
         1,
         {},
         "FeedDir",
         {PdV<DtFeedDir>(PdFeedDir_e::kAuto)}},
        {"simplex: duplex switched on",
         4,
         0,
         0,
         0,
         0,
         0,
         0,
         PdPaperSizeConstraintStapleSimplex,
         0,
         {},
         "Duplex",
         {PdV<DtDuplex>(PdDuplex_e::kTrue)}},
        {"three holes with a corner staple: holes off",
         2,
         0,
         1,
         2,
         0,
         2,
         0,
         PdPaperSizeConstraintPunch3Holes1Staple,
         0,
         {},
         "Punch",
         {PdV<DtPunch>(PdPunch_e::kNone)}},
        {"three holes with two staples: the two-staple list",
         5,
         0,
         1,
         2,
         0,
         0,
         0,
         PdPaperSizeConstraintPunch3Holes2Staples,
         0,
         {},
         "Punch",
         {PdV<DtPunch>(PdPunch_e::kNone)}},
        {"three holes with a corner staple ignore the two-staple list",
         2,
         0,
         1,
         2,
         0,
         2,
         0,
         PdPaperSizeConstraintPunch3Holes2Staples,
         0,
         {},
         "",
         {}},
        {"two holes with a corner staple",
         2,
         0,
         1,
         1,
         0,
         2,
         0,
         PdPaperSizeConstraintPunch2HolesStaple,
         0,
         {},
         "Punch",
         {PdV<DtPunch>(PdPunch_e::kNone)}},
        {"two holes with two staples",
         5,
         0,
         1,
         1,
         0,
         0,
         0,
         PdPaperSizeConstraintPunch2HolesStaple,
         0,
         {},
         "Punch",
         {PdV<DtPunch>(PdPunch_e::kNone)}},
        {"page size being set: no target size",
         4,
         0,
         1,
         0,
         0,
         0,
         0,
         PdPaperSizeConstraintStapleDuplex,
         0,
         {"PageSize", "Duplex"},
         "",
         {}},
        {"size allowed: nothing",
         4,
         2,
         1,
         1,
         PdNumberOf(PdFeedDir_e::kLongEdge),
         0,
         0,
         PdPaperSizeConstraintStapleSimplex,
         0,
         {},
         "",
         {}},
        // Each step in turn.
        {"two staples: the other binding side feeds the short edge",
         4,
         0,
         1,
         0,
         0,
         0,
         0,
         PdPaperSizeConstraintStapleDuplex,
         1,
         {},
         "Binding",
         {PdV<DtBinding>(PdBinding_e::kTop)}},
        {"duplex: duplex switched off",
         4,
         0,
         1,
         0,
         0,
         0,
         0,
         PdPaperSizeConstraintStapleDuplex,
         0,
         {},
         "Duplex",
         {PdV<DtDuplex>(PdDuplex_e::kFalse)}},
        {"Z-fold off",
         3,
         2,
         1,
         0,
         0,
         0,
         0,
         PdPaperSizeConstraintStapleZFold,
         0,
         {},
         "Fold",
         {PdV<DtFold>(PdFold_e::kNone)}},
        {"four holes with a corner staple: holes off",
         3,
         0,
         1,
         3,
         0,
         0,
         0,
         PdPaperSizeConstraintPunch4Holes1Staple,
         0,
         {},
         "Punch",
         {PdV<DtPunch>(PdPunch_e::kNone)}},
        {"four holes with two staples: holes off",
         7,
         0,
         1,
         3,
         0,
         0,
         0,
         PdPaperSizeConstraintPunch4Holes2Staples,
         0,
         {},
         "Punch",
         {PdV<DtPunch>(PdPunch_e::kNone)}},
        {"duplex being set: a larger target size",
         4,
         0,
         1,
         0,
         0,
         0,
         0,
         PdPaperSizeConstraintStapleDuplex,
         0,
         {"Duplex"},
         "TargetPaperSize",
         {PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kA3)}},
        {"holes being set: a larger target size",
         6,
         0,
         1,
         3,
         0,
         0,
         0,
         PdPaperSizeConstraintPunch4Holes2Staples,
         0,
         {"Punch"},
         "TargetPaperSize",
         {PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kA3)}},
        {"target size being set too: nothing",
         6,
         0,
         1,
         3,
         0,
         0,
         0,
         PdPaperSizeConstraintPunch4Holes2Staples,
         0,
         {"Punch", "TargetPaperSize"},
         "",
         {}},
        {"staple beyond the list: no remedy",
         8,
         2,
         1,
         1,
         0,
         0,
         0,
         PdPaperSizeConstraintStapleZFold,
         0,
         {},
         "",
         {}},
    };
    for (RemedyCase const& c : cases) {
        SCOPED_TRACE(c.what);
        // Lives for one pass of the loop and lays its forbidden size over the catalogue that
        // otherwise allows everything, so no other list can cause a remedy in this case.
        PdPaperSizeCatalogueOverride const noA4(
            c.kind, {PdForbiddenSize(PdTargetPaperSize_e::kA4, c.forbiddenFeed)});
        // The staple starts at a value other than the one to be set, so the run is a real change:
        // a case for staple 4 starts from 0.
        PdCoreData const start =
            PdCoreDataBuilder()
                .Set<DtPageSize>(PdPageSize_e::kA4)
                .Set<DtOrientation>(PdValueOfNumber<DtOrientation>(c.orientation))
                .Set<DtStaple>(PdValueOfNumber<DtStaple>(c.staple == 0 ? 4 : 0))
                .Set<DtFold>(PdValueOfNumber<DtFold>(c.fold))
                .Set<DtDuplex>(PdValueOfNumber<DtDuplex>(c.duplex))
                .Set<DtPunch>(PdValueOfNumber<DtPunch>(c.punch))
                .Set<DtFeedDir>(PdValueOfNumber<DtFeedDir>(c.feedDir))
                .Set<DtBinding>(PdValueOfNumber<DtBinding>(c.binding))
                .Build();
        PdCoreData const after =
            PdRunFinishingChange<DtStaple>(start, c.staple, {nullptr, c.onStack});
        // The start with the new staple stored and no rule run. Comparing against it keeps Staple
        // itself out of the differences.
        PdCoreData const changedOnly =
            PdCoreDataBuilder(start).Set<DtStaple>(PdValueOfNumber<DtStaple>(c.staple)).Build();
        // An empty `changed` demands that nothing but the staple moved, as for staple 8, which
        // matches none of the staples the remedies go through.
        EXPECT_EQ(PdDescribeDifferences(changedOnly, after), c.changed);
        for (PdCaseValue const& v : c.values) {
            // Both sides are turned into text by the same function, so a failure prints readable
            // values instead of bare numbers.
            EXPECT_EQ(PdValueText(v.Member(), PdGetMemberNumber(after, v.Member())),
                      PdValueText(v.Member(), v.Number()))
                << v.Name();
        }
    }
}

}  // namespace
