// Perfect binding: each change with the settings it pulls along.

#include <gtest/gtest.h>

#include "core/constraints/testing/record_builder.h"
#include "core/constraints/testing/rule_cases.h"

// Setting either position carries the other along, in both directions. The follower is held to its
// own range while the chosen value stays: a top of 300000 leaves the bottom at 260000, so the two
// need not be equal afterwards. A value within range, such as 120000, is taken over unchanged.
TEST(PerfectBindSlitRules, TheOtherSlitFollowsWithinItsRange) {
    PdRuleCase const cases[] = {
        {"perfect binding: the bottom follows",
         PdCoreDataBuilder().Build(),
         PdSetBy<DtPerfectBindSlitPositionTop>(120000),
         "PerfectBindSlitPositionTop PerfectBindSlitPositionBottom",
         {PdV<DtPerfectBindSlitPositionBottom>(120000)}},
        {"perfect binding: followed within its range",
         PdCoreDataBuilder().Build(),
         PdSetBy<DtPerfectBindSlitPositionTop>(300000),
         "PerfectBindSlitPositionTop PerfectBindSlitPositionBottom",
         {PdV<DtPerfectBindSlitPositionTop>(300000), PdV<DtPerfectBindSlitPositionBottom>(260000)}},
        {"perfect binding: the top follows the bottom",
         PdCoreDataBuilder().Build(),
         PdSetBy<DtPerfectBindSlitPositionBottom>(90000),
         "PerfectBindSlitPositionTop PerfectBindSlitPositionBottom",
         {PdV<DtPerfectBindSlitPositionTop>(90000)}},
    };
    for (PdRuleCase const& c : cases) PdRunRuleCase(c);
}

// Keeps paper size and profile index in step from either side. Choosing profile 3 turns a custom
// size into kPaperProfile, and dropping profile 2 turns it back into kCustomSize. Choosing the
// custom size directly clears the index to kNone.
TEST(PerfectBindPaperRules, PaperFromAProfileExactlyWhenOneIsChosen) {
    // Each case starts from a pair that already agrees, such as kPaperProfile with index 2, so the
    // change under test is what breaks the pairing and the companion setting has to restore it.
    PdRuleCase const cases[] = {
        {"a profile chosen",
         PdCoreDataBuilder()
             .Set<DtPerfectBindPaperSize>(PdPerfectBindPaperSize_e::kCustomSize)
             .Set<DtPerfectBindPaperProfileIndex>(PdPerfectBindPaperProfileIndex_e::kNone)
             .Build(),
         PdSetBy<DtPerfectBindPaperProfileIndex>(
             PdValueOfNumber<DtPerfectBindPaperProfileIndex>(3)),
         "PerfectBindPaperSize PerfectBindPaperProfileIndex",
         {PdV<DtPerfectBindPaperSize>(PdPerfectBindPaperSize_e::kPaperProfile)}},
        {"the profile dropped",
         PdCoreDataBuilder()
             .Set<DtPerfectBindPaperSize>(PdPerfectBindPaperSize_e::kPaperProfile)
             .Set<DtPerfectBindPaperProfileIndex>(
                 PdValueOfNumber<DtPerfectBindPaperProfileIndex>(2))
             .Build(),
         PdSetBy<DtPerfectBindPaperProfileIndex>(PdPerfectBindPaperProfileIndex_e::kNone),
         "PerfectBindPaperSize PerfectBindPaperProfileIndex",
         {PdV<DtPerfectBindPaperSize>(PdPerfectBindPaperSize_e::kCustomSize)}},
        {"custom size drops the profile",
         PdCoreDataBuilder()
             .Set<DtPerfectBindPaperSize>(PdPerfectBindPaperSize_e::kPaperProfile)
             .Set<DtPerfectBindPaperProfileIndex>(
                 PdValueOfNumber<DtPerfectBindPaperProfileIndex>(2))
             .Build(),
         PdSetBy<DtPerfectBindPaperSize>(PdPerfectBindPaperSize_e::kCustomSize),
         "PerfectBindPaperSize PerfectBindPaperProfileIndex",
         {PdV<DtPerfectBindPaperProfileIndex>(PdPerfectBindPaperProfileIndex_e::kNone)}},
    };
    for (PdRuleCase const& c : cases) PdRunRuleCase(c);
}
