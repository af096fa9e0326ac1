// The crease positions' rules: positions in 1/10000 mm before and after one change. In the unit
// tests only the four position rules run, so a lowered crease count shows as the value stored.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/crease_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/constraints/testing/rule_paths.h"

namespace {

using CreasePositionHold = PdHoldOtherRuleBodies<DtCreasePosition1Value, DtCreasePosition2Value,
                                                 DtCreasePosition3Value, DtCreasePosition4Value>;

using enum pd_enum_Crease::PdCrease_e;

constexpr unsigned int kCrease_position_nTop = std::numeric_limits<std::uint32_t>::max();

struct PositionCase {
    char const* what;
    int position;  // 1 to 4
    unsigned int value;
    PdCreasePositions before;
    PdCrease_e creaseBefore;
    PdCreasePositions after;  // the position set holds `value`
    PdCrease_e creaseAfter;
    bool bCreaseOnStack = false;
};

PdCoreData PositionChange(PdRulePath path, PositionCase const& c) {
    PdCoreData const start =
        PdCoreDataBuilder(PdWithCreasePositions(PdCoreDataBuilder().Build(), c.before))
            .Set<DtCrease>(c.creaseBefore)
            .Build();
    PdRuleRunInputs inputs;
    if (c.bCreaseOnStack) inputs.beingSet = {&PdGetCoreDataMember<DtCrease>()};
    switch (c.position) {
        case 1:
            return PdRunOnPath<DtCreasePosition1Value>(path, start, c.value, inputs);
        case 2:
            return PdRunOnPath<DtCreasePosition2Value>(path, start, c.value, inputs);
        case 3:
            return PdRunOnPath<DtCreasePosition3Value>(path, start, c.value, inputs);
        default:
            return PdRunOnPath<DtCreasePosition4Value>(path, start, c.value, inputs);
    }
}

PD_RULE_TEST(CreasePositionRules, NeighboursMoveAwayOrTheCreaseCountDrops, CreasePositionHold) {
    // position set, value, positions and crease count before, and after
    // clang-format off
    PositionCase const cases[] = {
        // A position pushing its neighbours up or down, and the crease count dropping, first.
        {"position 1 to 20.0 mm under position 2 at 20.5 mm: position 2 to 21.0 mm",
         1, 200000, {70000, 205000, 300000, 400000}, k4Pieces,
                    {200000, 210000, 300000, 400000}, k4Pieces},
        {"position 2's rule then checks position 3 against 21.0 mm, and so up",
         1, 200000, {70000, 205000, 215000, 218000}, k4Pieces,
                    {200000, 210000, 220000, 230000}, k4Pieces},
        {"position 1 to 289.5 mm with three creases: position 2 stays, one crease",
         1, 2895000, {70000, 80000, 90000, 100000}, k3Pieces,
                     {2895000, 80000, 90000, 100000}, k1Piece},
        {"position 4 to 12.0 mm on position 3: position 3 to 11.0 mm",
         4, 120000, {70000, 100000, 120000, 150000}, k4Pieces,
                    {70000, 100000, 110000, 120000}, k4Pieces},
        {"the push goes on down to position 1",
         4, 120000, {100000, 105000, 120000, 200000}, k4Pieces,
                    {90000, 100000, 110000, 120000}, k4Pieces},
        {"position 2 with a millimetre on both sides changes nothing else",
         2, 100000, {70000, 80000, 150000, 200000}, k4Pieces,
                    {70000, 100000, 150000, 200000}, k4Pieces},
        // The rest of the paths.
        {"exactly one millimetre apart is room enough",
         2, 150000, {140000, 80000, 160000, 170000}, k4Pieces,
                    {140000, 150000, 160000, 170000}, k4Pieces},
        {"position 3 at the top with four creases: three creases",
         3, 2895000, {70000, 80000, 90000, 100000}, k4Pieces,
                     {70000, 80000, 2895000, 100000}, k3Pieces},
        {"position 2 at the top with three creases: two creases",
         2, 2900000, {70000, 80000, 90000, 100000}, k3Pieces,
                     {70000, 2900000, 90000, 100000}, k2Pieces},
        {"position 1 one millimetre below the top: the ripple up lowers the count",
         1, 2890000, {70000, 80000, 90000, 100000}, k4Pieces,
                     {2890000, 2900000, 90000, 100000}, k2Pieces},
        {"no creases beyond the position: the count stays",
         1, 2895000, {70000, 80000, 90000, 100000}, k1Piece,
                     {2895000, 80000, 90000, 100000}, k1Piece},
        {"positions move with creasing off too",
         3, 200000, {70000, 80000, 90000, 205000}, kOff,
                    {70000, 80000, 200000, 210000}, kOff},
        {"a crease count being set stays",
         1, 2895000, {70000, 80000, 90000, 100000}, k4Pieces,
                     {2895000, 80000, 90000, 100000}, k4Pieces, true},
        {"the push down stops at the minimum of the position below",
         2, 75000, {72000, 80000, 90000, 100000}, k4Pieces,
                   {70000, 75000, 90000, 100000}, k4Pieces},
        // Values from outside: a gap taken from a position below it, or added near the top of
        // the type, never wraps to the other end of the range.
        {"position 2 at 0: position 1 to its minimum, not to the top",
         2, 0, {75000, 80000, 90000, 100000}, k4Pieces,
               {70000, 0, 90000, 100000}, k4Pieces},
        {"position 3 at 0: position 2 to its minimum",
         3, 0, {70000, 85000, 90000, 100000}, k4Pieces,
               {70000, 80000, 0, 100000}, k4Pieces},
        {"position 4 below one millimetre: position 3 to its minimum",
         4, 5000, {70000, 80000, 95000, 100000}, k4Pieces,
                  {70000, 80000, 90000, 5000}, k4Pieces},
        {"position 4 at 0",
         4, 0, {70000, 80000, 90000, 100000}, k4Pieces,
               {70000, 80000, 90000, 0}, k4Pieces},
        {"position 1 at 0 leaves the rest",
         1, 0, {70000, 80000, 90000, 100000}, k4Pieces,
               {0, 80000, 90000, 100000}, k4Pieces},
        {"position 1 at the top of the type: one crease",
         1, kCrease_position_nTop, {70000, 80000, 90000, 100000}, k4Pieces,
                     {kCrease_position_nTop, 80000, 90000, 100000}, k1Piece},
        {"position 2 at the top of the type: two creases",
         2, kCrease_position_nTop, {70000, 80000, 90000, 100000}, k4Pieces,
                     {70000, kCrease_position_nTop, 90000, 100000}, k2Pieces},
        {"position 3 just below the top of the type",
         3, kCrease_position_nTop - 5000, {70000, 80000, 90000, 100000}, k4Pieces,
                            {70000, 80000, kCrease_position_nTop - 5000, 100000}, k3Pieces},
        {"position 4 at the top of the type leaves the rest",
         4, kCrease_position_nTop, {70000, 80000, 90000, 100000}, k4Pieces,
                     {70000, 80000, 90000, kCrease_position_nTop}, k4Pieces},
        {"a neighbour beyond the range is brought back into it",
         2, 150000, {kCrease_position_nTop, 80000, 155000, 170000}, k4Pieces,
                    {140000, 150000, 160000, 170000}, k4Pieces},
    };
    // clang-format on
    for (PositionCase const& c : cases) {
        SCOPED_TRACE(c.what);
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after = PositionChange(path, c);
            EXPECT_EQ(PdCreasePositionsMovedOutOfRange(
                          PdWithCreasePositions(PdCoreDataBuilder().Build(), c.before), after,
                          c.position),
                      "");
            if (unit) {
                EXPECT_EQ(PdDescribeCreasePositions(after),
                          PdDescribeCreasePositions(PdWithCreasePositions(after, c.after)));
                EXPECT_EQ(after.Member<DtCrease>().Enum(), c.creaseAfter);
            }
        }
    }
}

}  // namespace
