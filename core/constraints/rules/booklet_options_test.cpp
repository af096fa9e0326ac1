// The rules of the booklet options on their own: every other rule body holds to the generic body
// in the unit tests; the chain tests run the same changes through every rule.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/switch_off_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/custom_target_paper_size.h"
#include "core/model/testing/case_value.h"

namespace {

using BookletOptionsHold =
    PdHoldOtherRuleBodies<DtBookletBlankInsertion, DtBookletSplitting, DtMixedSize>;

// The custom size as a plain number, which PdValueOfNumber turns back into a setting value in the
// table below.
constexpr long long kBooklet_options_nCustomTarget = PdNumberOf(kCustomTargetPaperSize);

// A booklet, so that only the row under test acts.
PdCoreData const& BookletOptionsStart() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for every test, and no other static object has to be initialised before it.
    static PdCoreData const start = PdCoreDataBuilder().Set<DtLayout>(PdLayout_e::kBooklet).Build();
    return start;
}

// Hand-picked changes with several settings in play at once; the tests further down walk through
// whole value ranges, one setting at a time.
PD_RULE_TEST(BookletOptionRules, EdgeCases, BookletOptionsHold) {
    // Gives a list holding just a layout, used for the settings before a change as well as for the
    // expected ones after it.
    auto const booklet = [](PdLayout_e from) { return PdNamedValues{PdV<DtLayout>(from)}; };
    // A row names the settings beforehand, the new value and the settings expected to change
    // besides the option itself. In the last row splitting and k2 are both things the option would
    // end when on; they stay because the rows run only while it holds kTrue.
    PdCheckChanges<DtBookletBlankInsertion>(
        BookletOptionsStart(),
        {{"blank pages turn adhesive binding into a booklet", booklet(PdLayout_e::kAdhBinding),
          PdBookletBlankInsertion_e::kTrue, booklet(PdLayout_e::kBooklet)},
         {"blank pages end 4Reverse N-up",
          {PdV<DtLayout>(PdLayout_e::kBooklet), PdV<DtNUpCount>(PdNUpCount_e::k4Reverse)},
          PdBookletBlankInsertion_e::kTrue,
          {PdV<DtNUpCount>(PdNUpCount_e::k1)}},
         {"blank pages end the other two, each through its rule",
          {PdV<DtLayout>(PdLayout_e::kBooklet),
           PdV<DtBookletSplitting>(PdBookletSplitting_e::kTrue),
           PdV<DtMixedSize>(PdMixedSize_e::kTrue)},
          PdBookletBlankInsertion_e::kTrue,
          {PdV<DtBookletSplitting>(PdBookletSplitting_e::kFalse),
           PdV<DtMixedSize>(PdMixedSize_e::kFalse)}},
         {"off changes nothing else",
          {PdV<DtBookletBlankInsertion>(PdBookletBlankInsertion_e::kTrue),
           PdV<DtBookletSplitting>(PdBookletSplitting_e::kTrue), PdV<DtNUpCount>(PdNUpCount_e::k2)},
          PdBookletBlankInsertion_e::kFalse,
          {}}},
        unit);
    // Adhesive binding stays here, though it turns into a booklet for blank pages, because the
    // layout rows of this option do not list it. A4 and the custom size stand for the loop over
    // target sizes, the custom size being its upper bound; the last row shows that off skips that
    // loop and leaves A4 alone.
    PdCheckChanges<DtMixedSize>(
        BookletOptionsStart(),
        {{"the book spread keeps adhesive binding",
          booklet(PdLayout_e::kAdhBinding),
          PdMixedSize_e::kTrue,
          {}},
         {"the book spread turns 2in1 into a booklet", booklet(PdLayout_e::k2in1),
          PdMixedSize_e::kTrue, booklet(PdLayout_e::kBooklet)},
         {"the book spread ends 4Reverse N-up",
          {PdV<DtLayout>(PdLayout_e::kBooklet), PdV<DtNUpCount>(PdNUpCount_e::k4Reverse)},
          PdMixedSize_e::kTrue,
          {PdV<DtNUpCount>(PdNUpCount_e::k1)}},
         {"the book spread clears A4",
          {PdV<DtLayout>(PdLayout_e::kBooklet), PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kA4)},
          PdMixedSize_e::kTrue,
          {PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto)}},
         {"the book spread clears the custom size",
          {PdV<DtLayout>(PdLayout_e::kBooklet),
           PdV<DtTargetPaperSize>(
               PdValueOfNumber<DtTargetPaperSize>(kBooklet_options_nCustomTarget))},
          PdMixedSize_e::kTrue,
          {PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto)}},
         {"the book spread ends the other two",
          {PdV<DtLayout>(PdLayout_e::kBooklet),
           PdV<DtBookletSplitting>(PdBookletSplitting_e::kTrue),
           PdV<DtBookletBlankInsertion>(PdBookletBlankInsertion_e::kTrue)},
          PdMixedSize_e::kTrue,
          {PdV<DtBookletSplitting>(PdBookletSplitting_e::kFalse),
           PdV<DtBookletBlankInsertion>(PdBookletBlankInsertion_e::kFalse)}},
         {"off changes nothing else",
          {PdV<DtMixedSize>(PdMixedSize_e::kTrue),
           PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kA4)},
          PdMixedSize_e::kFalse,
          {}}},
        unit);
    // Unlike the other two options, this one also acts when it goes off: the pages per section are
    // forced to 1, so 50 becomes 1. In the last row the count is 1 already, and N-up k2 shows that
    // the rows for on did not run.
    PdCheckChanges<DtBookletSplitting>(
        BookletOptionsStart(),
        {{"splitting ends 4Reverse N-up",
          {PdV<DtLayout>(PdLayout_e::kBooklet), PdV<DtNUpCount>(PdNUpCount_e::k4Reverse)},
          PdBookletSplitting_e::kTrue,
          {PdV<DtNUpCount>(PdNUpCount_e::k1)}},
         {"splitting ends the other two",
          {PdV<DtLayout>(PdLayout_e::kBooklet),
           PdV<DtBookletBlankInsertion>(PdBookletBlankInsertion_e::kTrue),
           PdV<DtMixedSize>(PdMixedSize_e::kTrue)},
          PdBookletSplitting_e::kTrue,
          {PdV<DtBookletBlankInsertion>(PdBookletBlankInsertion_e::kFalse),
           PdV<DtMixedSize>(PdMixedSize_e::kFalse)}},
         {"off: 50 pages per section back to 1",
          {PdV<DtBookletSplitting>(PdBookletSplitting_e::kTrue), PdV<DtBookletSplittingPages>(50)},
          PdBookletSplitting_e::kFalse,
          {PdV<DtBookletSplittingPages>(1)}},
         {"off with 1 page per section changes nothing else",
          {PdV<DtBookletSplitting>(PdBookletSplitting_e::kTrue), PdV<DtBookletSplittingPages>(1),
           PdV<DtNUpCount>(PdNUpCount_e::k2)},
          PdBookletSplitting_e::kFalse,
          {}}},
        unit);
}

// The rows of option Dt's rule: the layouts it turns into a booklet, the N-up values and the
// other two options it ends; with the option off or beyond its values, none of them.
template <typename Dt>
std::vector<PdSwitchOffCase<Dt>> OptionRows(std::vector<PdCaseValue> const& layouts,
                                            std::vector<PdTakeBack> const& others) {
    // The list is built in two halves: first what kTrue changes, then the same starting values
    // with the option at another value, where nothing may move.
    std::vector<PdSwitchOffCase<Dt>> cases;
    PdAddSwitchOffs(cases, "a booklet", PdEnum_t<Dt>::kTrue, layouts,
                    PdV<DtLayout>(PdLayout_e::kBooklet));
    // Starts at k2 because k1 is the value these rows end in.
    PdAddSwitchOffs(cases, "one page per side", PdEnum_t<Dt>::kTrue,
                    PdValuesFrom<DtNUpCount>(PdNUpCount_e::k2, PdNUpCount_e::k16Reverse),
                    PdV<DtNUpCount>(PdNUpCount_e::k1));
    for (PdTakeBack const& other : others) {
        PdAddSwitchOffs(cases, "the others end", PdEnum_t<Dt>::kTrue, other.froms, other.to);
    }
    // The rule compares with kTrue, so a number beyond the known values must act like off for
    // these settings and must not count as on. Rows with the same value before and after say that
    // the setting is kept.
    for (PdCaseOf<Dt> const value : PdOffAndBeyond<Dt>(PdEnum_t<Dt>::kFalse, PdEnum_t<Dt>::kTrue)) {
        for (PdCaseValue const& from : layouts) {
            cases.push_back({"off or unknown: layout kept", value, from, from});
        }
        // k2 is enough here: it is a value that on would take back to k1, so keeping it shows that
        // the N-up row did not run.
        cases.push_back({"off or unknown: N-up kept", value, PdV<DtNUpCount>(PdNUpCount_e::k2),
                         PdV<DtNUpCount>(PdNUpCount_e::k2)});
        for (PdTakeBack const& other : others) {
            for (PdCaseValue const& from : other.froms) {
                cases.push_back({"off or unknown: the others kept", value, from, from});
            }
        }
    }
    return cases;
}

// Each booklet option ends when another is switched on.
PdTakeBack const kMixedSizeEnds = {PdVs<DtMixedSize>({PdMixedSize_e::kTrue}),
                                   PdV<DtMixedSize>(PdMixedSize_e::kFalse)};
// Just kTrue is listed as a starting value, since kFalse is where the row ends.
PdTakeBack const kSplittingEnds = {PdVs<DtBookletSplitting>({PdBookletSplitting_e::kTrue}),
                                   PdV<DtBookletSplitting>(PdBookletSplitting_e::kFalse)};
PdTakeBack const kBlankInsertionEnds = {
    PdVs<DtBookletBlankInsertion>({PdBookletBlankInsertion_e::kTrue}),
    PdV<DtBookletBlankInsertion>(PdBookletBlankInsertion_e::kFalse)};

// Covers the layouts and N-up values by range, so a value missing from the list in a rule's row
// makes the test fail here even if no hand-picked case uses it.
PD_RULE_TEST(BookletOptionRules, EachMakesABookletOfOnePagePerSide, BookletOptionsHold) {
    std::vector<PdCaseValue> const everyLayout =
        PdValuesFrom<DtLayout>(PdLayout_e::kNone, PdLayout_e::k8Repeat);
    // The booklet layout is taken out because it is the value the rows lead to.
    std::vector<PdCaseValue> const butBooklet =
        PdWithout(everyLayout, PdV<DtLayout>(PdLayout_e::kBooklet));
    // An option gets the ends of the other two and not its own, which is why the pair differs in
    // each of the three calls.
    PdCheckSwitchOffs<DtBookletBlankInsertion>(
        BookletOptionsStart(),
        OptionRows<DtBookletBlankInsertion>(butBooklet, {kMixedSizeEnds, kSplittingEnds}), unit);
    PdCheckSwitchOffs<DtBookletSplitting>(
        BookletOptionsStart(),
        OptionRows<DtBookletSplitting>(butBooklet, {kMixedSizeEnds, kBlankInsertionEnds}), unit);

    // Not const, because the rows that apply to this option alone are appended below. Adhesive
    // binding is taken out of the layouts that become a booklet and gets its own row.
    std::vector<PdSwitchOffCase<DtMixedSize>> mixed =
        OptionRows<DtMixedSize>(PdWithout(butBooklet, PdV<DtLayout>(PdLayout_e::kAdhBinding)),
                                {kBlankInsertionEnds, kSplittingEnds});
    // Same value before and after with the option on: the one layout besides the booklet itself
    // that a book spread accepts.
    mixed.push_back({"adhesive binding kept", PdMixedSize_e::kTrue,
                     PdV<DtLayout>(PdLayout_e::kAdhBinding),
                     PdV<DtLayout>(PdLayout_e::kAdhBinding)});
    // The bounds are those of the loop in the rule, from kPaperProfile up to and including the
    // custom size, which is numbered after the named ones. kAuto is the result and not a starting
    // value.
    PdAddSwitchOffs(
        mixed, "the page's own size", PdMixedSize_e::kTrue,
        PdValuesFrom<DtTargetPaperSize>(PdTargetPaperSize_e::kPaperProfile, kCustomTargetPaperSize),
        PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto));
    // A4 is cleared when the option is on, so keeping it shows that the size loop depends on the
    // option as well.
    mixed.push_back({"off: target size kept", PdMixedSize_e::kFalse,
                     PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kA4),
                     PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kA4)});
    PdCheckSwitchOffs<DtMixedSize>(BookletOptionsStart(), mixed, unit);
}

// The page count goes back to 1 through a forced set: also while it is being set itself.
PD_RULE_TEST(BookletOptionRules, SplittingOffResetsThePageCountEvenWhileItIsSet,
             BookletOptionsHold) {
    // Splitting is on at the start, so that off is a real change. The two off rows end in true for
    // a count that is itself being set, and both give 1 whether they start at 50 or 9999. The last
    // row leaves that flag out; with splitting on, the forced set is not reached and 50 stays.
    PdCheckSwitchOffs<DtBookletSplitting>(
        PdCoreDataBuilder(BookletOptionsStart())
            .Set<DtBookletSplitting>(PdBookletSplitting_e::kTrue)
            .Build(),
        {{"50 pages", PdBookletSplitting_e::kFalse, PdV<DtBookletSplittingPages>(50),
          PdV<DtBookletSplittingPages>(1), nullptr, true},
         {"9999 pages", PdBookletSplitting_e::kFalse, PdV<DtBookletSplittingPages>(9999),
          PdV<DtBookletSplittingPages>(1), nullptr, true},
         {"on keeps the count", PdBookletSplitting_e::kTrue, PdV<DtBookletSplittingPages>(50),
          PdV<DtBookletSplittingPages>(50)}},
        unit);
    // Already 1 and being set: the rule stores it again, which changes nothing.
    PdCoreData const start = PdCoreDataBuilder(BookletOptionsStart())
                                 .Set<DtBookletSplitting>(PdBookletSplitting_e::kTrue)
                                 .Build();
    PdCoreData const after = PdRunFinishingChange<DtBookletSplitting>(
        start, PdBookletSplitting_e::kFalse, {nullptr, {"BookletSplittingPages"}});
    // The exact difference is checked only in the unit run, where the other rule bodies are held.
    // In the chain run further rules are in force and may change more than this option.
    if (unit) {
        // The page count is absent from the expected difference, because forcing 1 over 1 leaves
        // the record as it was.
        EXPECT_EQ(PdDescribeDifferences(start, after), "BookletSplitting");
    }
}

// Other rules reach the three options with one value only.
static_assert(PdFixedRuleValue<DtBookletBlankInsertion>::sc_value ==
              PdBookletBlankInsertion_e::kFalse);
// Checked at compile time. The single value also keeps the mutual exclusion from going round in
// circles: switching one option on sets the others to kFalse, and their exclusion rows run only at
// kTrue.
static_assert(PdFixedRuleValue<DtBookletSplitting>::sc_value == PdBookletSplitting_e::kFalse);
static_assert(PdFixedRuleValue<DtMixedSize>::sc_value == PdMixedSize_e::kFalse);

}  // namespace
