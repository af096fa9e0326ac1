// The slit positions: each change with the settings it pulls along.

#include <gtest/gtest.h>

#include <list>

#include "core/constraints/constrained_set.h"
#include "core/constraints/multi_vals.h"

#include "core/constraints/testing/record_builder.h"
#include "core/constraints/testing/rule_cases.h"

// Checks that setting one slit drags the other along only when they are too far apart, and then
// just as far as needed. Each case starts from a record with the other slit in a known place and
// compares both the changed settings and the positions. The second test covers the exception, two
// slits set in one call.
TEST(SlitRules, TheOtherSlitMovesToTheLargestDistanceWithinItsRange) {
    // All numbers rest on a largest distance of 99822, which is 393 times 254. Top 200000 pulls
    // the bottom from 80000 to 200000 - 99822 = 100178; top 80000 pulls it down from 250000 to
    // 179822. A distance of exactly 99822 moves nothing. The top at 300000 stays as given, since
    // only the other slit is limited.
    PdRuleCase const cases[] = {
        {"top far above the bottom",
         PdCoreDataBuilder().Set<DtSlitPositionBottom>(80000).Build(),
         PdSetBy<DtSlitPositionTop>(200000),
         "SlitPositionTop SlitPositionBottom",
         {PdV<DtSlitPositionTop>(200000), PdV<DtSlitPositionBottom>(100178)}},
        {"top far below the bottom",
         PdCoreDataBuilder()
             .Set<DtSlitPositionTop>(100000)
             .Set<DtSlitPositionBottom>(250000)
             .Build(),
         PdSetBy<DtSlitPositionTop>(80000),
         "SlitPositionTop SlitPositionBottom",
         {PdV<DtSlitPositionBottom>(179822)}},
        {"exactly the largest distance",
         PdCoreDataBuilder().Set<DtSlitPositionBottom>(80000).Build(),
         PdSetBy<DtSlitPositionTop>(179822),
         "SlitPositionTop",
         {PdV<DtSlitPositionBottom>(80000)}},
        {"bottom moves the top",
         PdCoreDataBuilder().Set<DtSlitPositionTop>(260000).Build(),
         PdSetBy<DtSlitPositionBottom>(90000),
         "SlitPositionTop SlitPositionBottom",
         {PdV<DtSlitPositionTop>(189822)}},
        {"top beyond its range",
         PdCoreDataBuilder().Set<DtSlitPositionBottom>(80000).Build(),
         PdSetBy<DtSlitPositionTop>(300000),
         "SlitPositionTop SlitPositionBottom",
         {PdV<DtSlitPositionTop>(300000), PdV<DtSlitPositionBottom>(200178)}},
    };
    for (PdRuleCase const& c : cases) PdRunRuleCase(c);
}

// The slits lie 180000 apart, well over the largest distance, yet neither moves: both are being
// set, so neither rule may touch the other's slit.
TEST(SlitRules, BothSlitsSetTogetherStayAsGiven) {
    PdCoreData core = PdCoreDataBuilder().Build();
    PdMultiVals<DtSlitPositionTop, DtSlitPositionBottom> const slits(
        80000, 260000, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr);
    std::list<PdDataTraitReference> changed;
    PdConstrainedSet<decltype(slits)>(core, slits, &changed, nullptr, PdConstrainedSetFlagsNone,
                                      nullptr);
    EXPECT_EQ(core.Member<DtSlitPositionTop>().Val(), 80000u);
    EXPECT_EQ(core.Member<DtSlitPositionBottom>().Val(), 260000u);
}
