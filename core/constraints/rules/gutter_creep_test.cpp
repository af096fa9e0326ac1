// The gutter and creep rules on their own: every other rule body holds to the generic body in the
// unit tests; the chain tests run the same changes through every rule. The creep and its unit
// set each other whatever the stack holds: their chain is tested with both in force.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/switch_off_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/feature_of.h"
#include "core/model/setting_values.h"
#include "core/model/testing/case_value.h"

namespace {

// The creep's maximum of each unit, from the definition's units per millimetre.
long long const kFactor = PdGetFeature<DtCreep>().unitFactor;
// The limits are written out again because the rule's own constants are private to its source
// file, so a changed limit has to be changed in both places. The rule also caps each limit at the
// feature's maximum, so these tests need that maximum to be at least 50 times the factor. Both
// lines read kFactor and must stay below it, as variables of one file are initialised in the order
// they are defined.
long long const kMaxPerSheet = 5 * kFactor;
long long const kMaxAllSheets = 50 * kFactor;

// A unit past the options, which the rules do not know.
constexpr auto kUnknownUnit = pd_enum_CreepInputUnit::kOnePastTheOptions;

// Holds the builder's defaults, built on the first call and then shared by the tests. It is const,
// so no case can leave a change behind for the next one.
PdCoreData const& GutterCreepStart() {
    static PdCoreData const start = PdCoreDataBuilder().Build();
    return start;
}

// The rule only asks whether the gutter differs from zero and then forces one page per sheet side.
// Zero therefore has to keep 2Forward, while a nonzero gutter of either sign has to end every N-up
// value tried.
PD_RULE_TEST(GutterRule, AnyGutterButZeroEndsNUp, PdHoldOtherRuleBodies<DtGutter>) {
    std::vector<PdSwitchOffCase<DtGutter>> cases = {
        {"no gutter keeps 2Forward", 0, PdV<DtNUpCount>(PdNUpCount_e::k2),
         PdV<DtNUpCount>(PdNUpCount_e::k2)},
    };
    // One millimetre, 250 millimetres and one unit beyond that, each with both signs. A rule that
    // tested for a gutter above zero, or checked the range first, would fail on some of these.
    long long const gutters[] = {kFactor,        -kFactor,          250 * kFactor,
                                 -250 * kFactor, 250 * kFactor + 1, -250 * kFactor - 1};
    for (long long const gutter : gutters) {
        // Starts at k2 because k1 is the value the rule sets, and a case from k1 could not show a
        // change.
        for (PdCaseValue const& n :
             PdValuesFrom<DtNUpCount>(PdNUpCount_e::k2, PdNUpCount_e::k16Reverse)) {
            cases.push_back({"a gutter, negative or beyond the range too", gutter, n,
                             PdV<DtNUpCount>(PdNUpCount_e::k1), nullptr, true});
        }
    }
    PdCheckSwitchOffs<DtGutter>(GutterCreepStart(), cases, unit);
}

// The creep's rule does two separate things: a nonzero creep ends N-up, and a creep above its
// unit's maximum switches the unit. The cases vary one target at a time, so a failure tells which
// half broke.
PD_RULE_TEST(CreepRule, CreepEndsNUpAndTakesTheUnitItNeeds, PdHoldOtherRuleBodies<DtCreep>) {
    // The comparison is strict: 5 mm per sheet equals the maximum and keeps the unit, one unit
    // more switches it. An unknown unit has a maximum of 0, so a creep of 0 leaves it alone and a
    // creep of 1 replaces it. The closing true stands on the cases where the rule sets its target
    // whatever the stack holds.
    std::vector<PdSwitchOffCase<DtCreep>> cases = {
        {"5 mm per sheet keeps the unit", kMaxPerSheet,
         PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kPerSheet),
         PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kPerSheet)},
        {"just above 5 mm: the whole booklet's unit, even while it is set", kMaxPerSheet + 1,
         PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kPerSheet),
         PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kAllSheets), nullptr, true},
        {"no creep keeps 2Forward", 0, PdV<DtNUpCount>(PdNUpCount_e::k2),
         PdV<DtNUpCount>(PdNUpCount_e::k2)},
        {"no creep keeps an unknown unit", 0, PdV<DtCreepInputUnit>(kUnknownUnit),
         PdV<DtCreepInputUnit>(kUnknownUnit)},
        {"a negative creep is within every maximum", -kFactor,
         PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kPerSheet),
         PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kPerSheet)},
        {"an unknown unit allows no creep", 1, PdV<DtCreepInputUnit>(kUnknownUnit),
         PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kAllSheets), nullptr, true},
        {"an unknown unit of 255 allows no creep", 1,
         PdCaseValue::OfStoredNumber<DtCreepInputUnit>(255),
         PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kAllSheets), nullptr, true},
        {"50 mm for the whole booklet", kMaxAllSheets,
         PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kAllSheets),
         PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kAllSheets)},
    };
    // All three creeps lie within the maximum of both known units, so N-up can be tested without a
    // change of unit mixed in.
    for (long long const creep : {1LL, kMaxPerSheet, -kFactor}) {
        for (PdCaseValue const& n :
             PdValuesFrom<DtNUpCount>(PdNUpCount_e::k2, PdNUpCount_e::k16Reverse)) {
            cases.push_back({"any creep ends N-up", creep, n, PdV<DtNUpCount>(PdNUpCount_e::k1),
                             nullptr, true});
        }
    }
    // This case needs a start that already has the whole booklet's unit, so its before and after
    // are equal. The creep's rule never lowers the creep itself; that is left to the unit's rule,
    // whose body is held back in the unit run.
    PdCheckSwitchOffs<DtCreep>(
        PdCoreDataBuilder().Set<DtCreepInputUnit>(PdCreepInputUnit_e::kAllSheets).Build(),
        {{"beyond 50 mm: the unit is set again all the same", kMaxAllSheets + 1,
          PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kAllSheets),
          PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kAllSheets), nullptr, true}},
        unit);
    PdCheckSwitchOffs<DtCreep>(GutterCreepStart(), cases, unit);
}

// The unit's rule first makes the job a booklet with one page per side, but only for the whole
// booklet's unit, and then cuts the creep to the new unit's maximum, whichever unit was chosen.
PD_RULE_TEST(CreepInputUnitRule, TheWholeBookletsUnitMakesABookletAndCutsTheCreep,
             PdHoldOtherRuleBodies<DtCreepInputUnit>) {
    // Each case lists the settings before, the unit chosen and the other settings expected to
    // change; an empty last list means that nothing else moves. For 30 mm, per sheet allows 5 mm
    // and cuts it, the whole booklet allows 50 mm and keeps it, and an unknown unit allows 0 and
    // clears it while leaving 2in1 alone.
    PdCheckChanges<DtCreepInputUnit>(
        GutterCreepStart(),
        {{"30 mm to per sheet: cut to 5 mm",
          {PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kAllSheets), PdV<DtCreep>(30 * kFactor)},
          PdCreepInputUnit_e::kPerSheet,
          {PdV<DtCreep>(kMaxPerSheet)}},
         {"30 mm to the whole booklet: kept, 2in1 becomes a booklet",
          {PdV<DtCreep>(30 * kFactor), PdV<DtLayout>(PdLayout_e::k2in1)},
          PdCreepInputUnit_e::kAllSheets,
          {PdV<DtLayout>(PdLayout_e::kBooklet)}},
         {"4Forward booklet to the whole booklet: N-up off",
          {PdV<DtLayout>(PdLayout_e::kBooklet), PdV<DtNUpCount>(PdNUpCount_e::k4)},
          PdCreepInputUnit_e::kAllSheets,
          {PdV<DtNUpCount>(PdNUpCount_e::k1)}},
         {"4Forward booklet per sheet: both kept",
          {PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kAllSheets),
           PdV<DtLayout>(PdLayout_e::kBooklet), PdV<DtNUpCount>(PdNUpCount_e::k4)},
          PdCreepInputUnit_e::kPerSheet,
          {}},
         {"an unknown unit cuts any creep to none",
          {PdV<DtCreep>(30 * kFactor), PdV<DtLayout>(PdLayout_e::k2in1)},
          kUnknownUnit,
          {PdV<DtCreep>(0)}},
         {"a negative creep is never cut",
          {PdV<DtCreep>(-kFactor), PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kAllSheets)},
          PdCreepInputUnit_e::kPerSheet,
          {}}},
        unit);
    std::vector<PdSwitchOffCase<DtCreepInputUnit>> cases;
    // The booklet is taken out because it is the layout the rule sets, so it has nothing to be
    // switched from.
    std::vector<PdCaseValue> const layouts =
        PdWithout(PdValuesFrom<DtLayout>(PdLayout_e::kNone, PdLayout_e::k8Repeat),
                  PdV<DtLayout>(PdLayout_e::kBooklet));
    PdAddSwitchOffs(cases, "a booklet", PdCreepInputUnit_e::kAllSheets, layouts,
                    PdV<DtLayout>(PdLayout_e::kBooklet));
    PdAddSwitchOffs(cases, "one page per side", PdCreepInputUnit_e::kAllSheets,
                    PdValuesFrom<DtNUpCount>(PdNUpCount_e::k2, PdNUpCount_e::k16Reverse),
                    PdV<DtNUpCount>(PdNUpCount_e::k1));
    // Neither layout nor N-up may move for these values, because both rows run only when the unit
    // is exactly the whole booklet's.
    for (PdCaseOf<DtCreepInputUnit> const value : PdOffAndBeyond<DtCreepInputUnit>(
             PdCreepInputUnit_e::kPerSheet, PdCreepInputUnit_e::kAllSheets)) {
        for (PdCaseValue const& from : layouts) {
            cases.push_back({"per sheet or unknown keeps the layout", value, from, from});
        }
        cases.push_back({"per sheet or unknown keeps N-up", value,
                         PdV<DtNUpCount>(PdNUpCount_e::k4), PdV<DtNUpCount>(PdNUpCount_e::k4)});
    }
    // One unit above 5 mm is the smallest creep that is cut, and it lands on the maximum itself,
    // not below it.
    cases.push_back({"cut even while the creep is set", PdCreepInputUnit_e::kPerSheet,
                     PdV<DtCreep>(kMaxPerSheet + 1), PdV<DtCreep>(kMaxPerSheet), nullptr, true});
    // With a booklet as the start, the layout row has nothing to do in the N-up cases, so N-up is
    // the only setting they move.
    PdCheckSwitchOffs<DtCreepInputUnit>(PdCoreDataBuilder()
                                            .Set<DtCreepInputUnit>(PdCreepInputUnit_e::kAllSheets)
                                            .Set<DtLayout>(PdLayout_e::kBooklet)
                                            .Build(),
                                        cases, unit);
}

// The creep and its unit together: where the chain ends and after how many steps.
TEST(CreepChain, EndsAfterTheRunsItNeeds) {
    // Both bodies must be live here, since each sets the other's setting. The named object keeps
    // the hold in force until the test ends.
    PdHoldOtherRuleBodies<DtCreep, DtCreepInputUnit> const hold;
    struct Case {
        char const* what;
        bool bSetUnit;  // else the creep
        // The number to set, which is a creep or the number of a unit depending on bSetUnit,
        // followed by the creep before the change.
        long long value, creep;
        PdCreepInputUnit_e unitBefore;
        long long creepAfter;
        PdCreepInputUnit_e unitAfter;
        // Counts rule runs, the first one included.
        std::size_t nSteps;
    };
    // In the longest chain, 50 mm plus one unit under per sheet exceeds 5 mm, so run 1 switches
    // the unit; run 2 finds it above 50 mm and cuts it; run 3 finds 50 mm not above 50 mm and
    // stops. The chain ends because a cut creep equals the maximum, which the creep's rule
    // accepts.
    Case const cases[] = {
        {"just above 5 mm: the unit follows, the creep stays", false, kMaxPerSheet + 1, 0,
         PdCreepInputUnit_e::kPerSheet, kMaxPerSheet + 1, PdCreepInputUnit_e::kAllSheets, 2},
        {"above 50 mm: the unit follows and cuts the creep, whose rule runs again", false,
         kMaxAllSheets + 1, 0, PdCreepInputUnit_e::kPerSheet, kMaxAllSheets,
         PdCreepInputUnit_e::kAllSheets, 3},
        {"30 mm to per sheet: cut, and the creep's rule finds 5 mm allowed", true,
         PdNumberOf(PdCreepInputUnit_e::kPerSheet), 30 * kFactor, PdCreepInputUnit_e::kAllSheets,
         kMaxPerSheet, PdCreepInputUnit_e::kPerSheet, 2},
        {"an unknown unit: no creep", true, PdNumberOf(kUnknownUnit), 30 * kFactor,
         PdCreepInputUnit_e::kAllSheets, 0, kUnknownUnit, 2},
        {"a creep under an unknown unit takes the whole booklet's unit", false, kMaxAllSheets + 1,
         0, kUnknownUnit, kMaxAllSheets, PdCreepInputUnit_e::kAllSheets, 3},
        {"5 mm per sheet: one step", false, kMaxPerSheet, 0, PdCreepInputUnit_e::kPerSheet,
         kMaxPerSheet, PdCreepInputUnit_e::kPerSheet, 1},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // A booklet without N-up: only the creep and its unit take part.
        PdCoreData const start = PdCoreDataBuilder()
                                     .Set<DtLayout>(PdLayout_e::kBooklet)
                                     .Set<DtCreep>(c.creep)
                                     .Set<DtCreepInputUnit>(c.unitBefore)
                                     .Build();
        // The counter is a running total, so only its growth across the one change counts.
        std::size_t const nBefore = PdGetConstrainedSetExCount();
        PdCoreData const after = c.bSetUnit ? PdRunFinishingChange<DtCreepInputUnit>(start, c.value)
                                            : PdRunFinishingChange<DtCreep>(start, c.value);
        // An exact count also catches a needless extra run that ends on the right values.
        EXPECT_EQ(PdGetConstrainedSetExCount() - nBefore, c.nSteps);
        EXPECT_EQ(after.Member<DtCreep>().Val(), c.creepAfter);
        EXPECT_EQ(after.Member<DtCreepInputUnit>().Enum(), c.unitAfter);
    }
}

// Other rules reach the gutter with one value only.
static_assert(PdFixedRuleValue<DtGutter>::sc_value == 0);

}  // namespace
