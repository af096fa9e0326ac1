#include <gtest/gtest.h>

#include <functional>
#include <list>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/page_size_check.h"
#include "core/constraints/rules/remedy_test_support.h"

namespace {

// What a rule without rows of its own would leave: the value stored and, where the rule closes
// with it, the final page-size check run with the setting on the stack.
template <typename Dt>
PdCoreData StoredAndChecked(PdCoreData const& start, unsigned int value,
                            PdRuleRunInputs const& inputs, bool bPageSizeCheck) {
    PdCoreData core = start;
    core.Member<Dt>().Set(PdRuleValueOfNumber<Dt>(value));
    if (!bPageSizeCheck) return core;
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, inputs.options, core);
    params.m_pPrinterData = inputs.printer;
    params.m_stack.push_back(PdDataTraitReference(core.Member<Dt>()));
    CheckPageSizeConstraints(core, params);
    return core;
}

struct OutOfRangeValuesCase {
    char const* name;
    PdValues start;
    std::function<void(PdCoreData const&, PdRuleRunInputs const&)> check;
};

// Dt := value through both paths ends as the value stored (and checked) would.
template <typename Dt>
std::function<void(PdCoreData const&, PdRuleRunInputs const&)> Sets(unsigned int value,
                                                                    bool bPageSizeCheck) {
    return [value, bPageSizeCheck](PdCoreData const& start, PdRuleRunInputs const& inputs) {
        PdCoreData const expected = StoredAndChecked<Dt>(start, value, inputs, bPageSizeCheck);
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after = PdRunOnPath<Dt>(path, start, value, inputs);
            EXPECT_EQ(PdDescribeDifferences(expected, after), "");
        }
    };
}

// Values no option has, from a record that came from outside, in records where some row would
// act on an in-range value: no row matches them, so the rule changes nothing of its own (the
// final orientation is then undetermined). Binding and orientation still close with the final
// page-size check.
TEST(OutOfRangeValues, MatchNoRowAndChangeNothingElse) {
    PdHoldOtherRuleBodies<DtDuplex, DtFaceUp, DtBinding, DtOrientation> const hold;
    OutOfRangeValuesCase const cases[] = {
        {"duplex 7",
         {PdV<DtLayout>(PdLayout_e::kBooklet), PdV<DtSeparation>(PdSeparation_e::kTrue),
          PdV<DtPosterPrint>(PdPosterPrint_e::kCentral), PdV<DtChapterMode>(PdChapterMode_e::kTrue),
          PdV<DtPunch>(PdPunch_e::k2Holes)},
         Sets<DtDuplex>(7, false)},
        {"face-up 200",
         {PdV<DtLayout>(PdLayout_e::kBooklet), PdV<DtPunch>(PdPunch_e::k2Holes),
          PdV<DtFold>(PdFold_e::kLetterFold), PdV<DtFoldDirection>(PdFoldDirection_e::kInside),
          PdV<DtRingBinding>(PdRingBinding_e::kTrue)},
         Sets<DtFaceUp>(200, false)},
        {"binding 9 with a corner staple",
         {PdV<DtStaple>(PdStaple_e::k1Staple)},
         Sets<DtBinding>(9, true)},
        {"binding 3 with the left corner",
         {PdV<DtStaple>(PdStaple_e::k1StapleLeft)},
         Sets<DtBinding>(3, true)},
        {"binding 3 on a booklet", {PdV<DtLayout>(PdLayout_e::kBooklet)}, Sets<DtBinding>(3, true)},
        {"N-up 40 in a top-bound booklet",
         {PdV<DtLayout>(PdLayout_e::kBooklet), PdV<DtNUpCount>(PdEnumOfNumber<PdNUpCount_e>(40))},
         Sets<DtBinding>(PdNumberOf(PdBinding_e::kTop), true)},
        {"orientation 4 with a mirrored repeat",
         {PdV<DtLayout>(PdLayout_e::k2RepeatReverseLeft)},
         Sets<DtOrientation>(4, true)},
        {"orientation 4 with two staples and a long-edge feed under a top binding",
         {PdV<DtStaple>(PdStaple_e::k2Staples), PdV<DtBinding>(PdBinding_e::kTop),
          PdV<DtFeedDir>(PdFeedDir_e::kLongEdge)},
         Sets<DtOrientation>(4, true)},
        {"N-up 40 in a left-bound booklet turned to landscape",
         {PdV<DtLayout>(PdLayout_e::kBooklet), PdV<DtNUpCount>(PdEnumOfNumber<PdNUpCount_e>(40))},
         Sets<DtOrientation>(PdNumberOf(PdOrientation_e::kLand), true)},
    };
    PdPrinterDataBuilder printer;
    printer.SetVaskMode(true);
    PdRuleRunInputs inputs;
    inputs.printer = printer.Get();
    for (OutOfRangeValuesCase const& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(PdWith(PdA4Job().Build(), c.start), inputs);
    }
}

}  // namespace
