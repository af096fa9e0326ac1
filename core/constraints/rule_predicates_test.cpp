/*
 * Checks each predicate against a record from the builder and a context whose stack the tests fill
 * by hand, with no rule body run. Size bounds and crease combinations are driven by tables of
 * cases, the stack questions by pushing single settings.
 */
#include "core/constraints/rule_predicates.h"

#include <gtest/gtest.h>

#include <list>

#include "core/constraints/testing/record_builder.h"

namespace {

using Traits = std::list<PdDataTraitReference>;

TEST(RulePredicates, VaskModeNeedsPrinterDataWithTheFlag) {
    PdCoreData core = PdCoreDataBuilder().Build();
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    // Three states in turn: no printer data, data with the flag clear, data with the flag set. The
    // middle one shows that the pointer alone is not enough.
    EXPECT_FALSE(IsVaskMode(params));
    PdPrinterDataBuilder printer;
    params.m_pPrinterData = printer.Get();
    EXPECT_FALSE(IsVaskMode(params));
    params.m_pPrinterData = printer.SetVaskMode(true).Get();
    EXPECT_TRUE(IsVaskMode(params));
}

TEST(RulePredicates, SizeWithinBounds) {
    struct Case {
        unsigned int width, height, feedDir;
        bool within;
    };
    // Width 100 to 300, height 200 to 400.
    const Case cases[] = {
        {250, 350, 2, true},  {250, 350, 1, false}, {250, 350, 0, true},  {350, 250, 0, true},
        {350, 250, 1, true},  {350, 250, 2, false}, {0, 350, 0, false},   {250, 0, 2, false},
        {0, 0, 1, false},     {100, 200, 2, true},  {300, 400, 2, true},  {99, 200, 2, false},
        {300, 401, 0, false}, {250, 350, 7, true},  {350, 250, 7, false},
    };
    for (auto const& c : cases) {
        // Feed 7 takes the same default path as 2: 250 by 350 fits, 350 by 250 does not. Feed 1
        // turns the size first, so those two answers swap. The corners 100 by 200 and 300 by 400
        // fit, while 99 or 401 falls just outside.
        EXPECT_EQ(IsSizeWithinBounds(100, 200, 300, 400, c.width, c.height, PdFeedDir_e(c.feedDir)),
                  c.within)
            << c.width << "x" << c.height << " feed " << c.feedDir;
    }
}

TEST(RulePredicates, LikePageSizeWhileASizeSettingIsOnTheStack) {
    PdCoreData core = PdCoreDataBuilder().Build();
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    EXPECT_FALSE(IsLikePageSize(core, params, false));
    // Staple stays on the stack for the rest of the test, to show that a setting unrelated to size
    // does not count.
    params.m_stack.push_back(core.Member<DtStaple>());
    EXPECT_FALSE(IsLikePageSize(core, params, false));

    const PdDataTrait* sizeSettings[] = {
        &core.Member<DtPageSize>(),
        &core.Member<DtTargetPaperSize>(),
        &core.Member<DtOrientation>(),
        &core.Member<DtCustomPageSizeWidth>(),
        &core.Member<DtCustomPageSizeHeight>(),
        &core.Member<DtCustomTargetPaperSizeWidth>(),
        &core.Member<DtCustomTargetPaperSizeHeight>(),
    };
    for (PdDataTrait const* setting : sizeSettings) {
        params.m_stack.push_back(*setting);
        EXPECT_TRUE(IsLikePageSize(core, params, false));
        // bSkip wins even while a size setting is on the stack.
        EXPECT_FALSE(IsLikePageSize(core, params, true));
        params.m_stack.pop_back();
    }
}

TEST(RulePredicates, LikePaperDirection) {
    // No main paper profile is chosen, so that the feed direction starts out touchable and the
    // first check can be false.
    PdCoreData core =
        PdCoreDataBuilder().Set<DtMainPaperProfileIndex>(PdMainPaperProfileIndex_e::kNone).Build();
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    EXPECT_FALSE(IsLikePaperDirection(core, params));
    params.m_stack.push_back(core.Member<DtBinding>());
    EXPECT_TRUE(IsLikePaperDirection(core, params));
    params.m_stack.clear();
    params.m_stack.push_back(core.Member<DtFeedDir>());
    EXPECT_TRUE(IsLikePaperDirection(core, params));
    params.m_stack.clear();
    // A chosen main paper profile locks the feed direction.
    core.Member<DtMainPaperProfileIndex>().SetVal(3);
    // The stack is empty here, so the lock alone gives the answer.
    EXPECT_TRUE(IsLikePaperDirection(core, params));
}

TEST(RulePredicates, CreaseNTo1FoldFaceUpCombinations) {
    struct Case {
        unsigned crease, side, faceUp, nTo1;
        bool valid;
    };
    // Crease 0 is off and side 1 is the back. Creases 2 and 4 are both valid in the right mix,
    // since only off or not off matters; crease 3 at the back fails because it is face-up without
    // N-to-1.
    const Case cases[] = {
        {0, 1, 0, 0, true},  {0, 1, 1, 0, true},  {0, 1, 1, 1, true},  {2, 0, 1, 0, true},
        {4, 1, 0, 1, true},  {0, 1, 0, 1, false}, {0, 0, 0, 0, false}, {0, 0, 1, 0, false},
        {0, 0, 1, 1, false}, {0, 0, 0, 1, false}, {1, 0, 0, 0, false}, {1, 0, 1, 1, false},
        {1, 0, 0, 1, false}, {3, 1, 1, 0, false}, {1, 1, 0, 0, false}, {1, 1, 1, 1, false},
    };
    PdInstallableOptions const options = PdInstallableOptionsBuilder().Build();
    for (auto const& c : cases) {
        PdCoreData core = PdCoreDataBuilder()
                              .Set<DtCrease>(PdValueOfNumber<DtCrease>(c.crease))
                              .Set<DtCreaseSide>(PdValueOfNumber<DtCreaseSide>(c.side))
                              .Set<DtFaceUp>(PdValueOfNumber<DtFaceUp>(c.faceUp))
                              .Set<DtNTo1>(PdValueOfNumber<DtNTo1>(c.nTo1))
                              .Build();
        Traits changed;
        PdConstrainedSetExParams params(changed, &options, core);
        EXPECT_EQ(IsValidCheckCreaseNTo1FoldFaceUpCombination(core, params), c.valid)
            << c.crease << c.side << c.faceUp << c.nTo1;
    }
}

}  // namespace
