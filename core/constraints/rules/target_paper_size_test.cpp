/*
 * Sets the target paper size on hand-built records through PdConstrainedSetWrapper and checks
 * which other settings give way. The tests take the main paper profile first, then book-spread and
 * poster printing, then heavy paper whose list of sizes forbids the target. Each walks a table:
 * build a record, copy it, make the one change, compare settings with the numbers in the case,
 * then hand both records and the list of changes to PdCheckConstrainedChange. A case may first
 * push a setting onto params.m_stack, which marks it as already being set, so the rules have to
 * work around it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <vector>

#include "core/constraints/catalogue_override.h"
#include "core/constraints/rule_bodies.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"

namespace {

// A main paper profile of A4 paper fed short edge first, heavy and coloured.
PdCoreDataBuilder WithProfile(bool bPageSize) {
    PdCoreDataBuilder builder;
    builder.Set<DtMainPaperProfileIndex>(PdValueOfNumber<DtMainPaperProfileIndex>(4))
        .Set<DtMainPaperProfileFeedDir>(PdValueOfNumber<DtMainPaperProfileFeedDir>(2))
        .Set<DtMainPaperProfileMediaType>(PdValueOfNumber<DtMainPaperProfileMediaType>(3))
        .Set<DtMainPaperProfileMediaWeight>(PdValueOfNumber<DtMainPaperProfileMediaWeight>(5))
        .Set<DtMainPaperProfileMediaColor>(PdValueOfNumber<DtMainPaperProfileMediaColor>(2))
        .Set<DtMainPaperProfileCustomMediaColorName>("Sand")
        .Set<DtMainPaperProfileMediaPrepunched>(
            PdValueOfNumber<DtMainPaperProfileMediaPrepunched>(1));
    // A4 is 210 by 297 mm, so width and height are given in thousandths of a millimetre.
    if (bPageSize) {
        builder.Set<DtMainPaperProfileSize>(PdValueOfNumber<DtMainPaperProfileSize>(1))
            .Set<DtMainPaperProfileWidth>(210000)
            .Set<DtMainPaperProfileHeight>(297000);
    } else {
        // Width and height are not set here. Index, media and colour are the same as in the other
        // branch, so a different outcome can only come from the page size.
        builder.Set<DtMainPaperProfileSize>(
            PdValueOfNumber<DtMainPaperProfileSize>(PdNumberOf(kNoPageSize)));
    }
    // Returned unbuilt, so that a test can still add or replace settings before Build().
    return builder;
}

// True only when all ten profile fields are back at none, zero or the empty string. One field left
// over makes it false, so a false result alone does not prove that the profile survived whole. The
// colour name is compared by content, since comparing the pointers would say nothing about the
// text.
bool IsProfileCleared(PdCoreData const& core) {
    return core.Member<DtMainPaperProfileIndex>().Enum() == PdMainPaperProfileIndex_e::kNone &&
           core.Member<DtMainPaperProfileFeedDir>().Val() == 0 &&
           core.Member<DtMainPaperProfileMediaType>().Val() == 0 &&
           core.Member<DtMainPaperProfileMediaWeight>().Val() == 0 &&
           core.Member<DtMainPaperProfileMediaColor>().Val() == 0 &&
           std::strcmp(core.Member<DtMainPaperProfileCustomMediaColorName>().Val(), "") == 0 &&
           core.Member<DtMainPaperProfileMediaPrepunched>().Val() == 0 &&
           core.Member<DtMainPaperProfileWidth>().Val() == 0 &&
           core.Member<DtMainPaperProfileHeight>().Val() == 0 &&
           core.Member<DtMainPaperProfileSize>().Val() == 0;
}

TEST(TargetPaperSizeRules, MainPaperProfileFollowsTheTarget) {
    // profileFeed is the feed stored in the profile, while feedAfter is the feed expected in the
    // job's own DtFeedDir. Both are plain numbers, so a case can also hold a feed that names no
    // direction.
    struct Case {
        char const* name;
        bool bProfilePageSize;
        unsigned profileFeed, target;
        bool bIndexOnStack;
        bool bCleared;
        unsigned feedAfter;
    };
    // With the profile's own size as target, a profile feed of 2 ends up as job feed 2, but a feed
    // of 7 leaves the job feed at 0. The A4 target clears the profile in the first case; the last
    // two cases show what prevents that: a profile without a page size, or an index that is itself
    // being set.
    const Case cases[] = {
        {"another size releases the profile", true, 2, PdNumberOf(PdTargetPaperSize_e::kA4), false,
         true, 0},
        {"no target releases the profile", true, 2, PdNumberOf(PdTargetPaperSize_e::kAuto), false,
         true, 0},
        {"the profile's size keeps it and takes its feed", true, 2,
         PdNumberOf(PdTargetPaperSize_e::kPaperProfile), false, false, 2},
        {"a profile feed naming no direction is not copied", true, 7,
         PdNumberOf(PdTargetPaperSize_e::kPaperProfile), false, false, 0},
        {"a profile without a page size stays", false, 2, PdNumberOf(PdTargetPaperSize_e::kA4),
         false, false, 0},
        {"the profile index being set stays", true, 2, PdNumberOf(PdTargetPaperSize_e::kA4), true,
         false, 0},
    };
    for (auto const& c : cases) {
        // The feed is set again after WithProfile, so the case's number takes the place of the 2
        // put there. The job feed starts as automatic, so a 2 found afterwards must have been
        // copied from the profile.
        PdCoreData core = WithProfile(c.bProfilePageSize)
                              .Set<DtMainPaperProfileFeedDir>(
                                  PdValueOfNumber<DtMainPaperProfileFeedDir>(c.profileFeed))
                              .Set<DtFeedDir>(PdFeedDir_e::kAuto)
                              .Build();
        // Copied before the call, because the wrapper changes core in place and the final check
        // needs both states.
        const PdCoreData before = core;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        if (c.bIndexOnStack) params.m_stack.push_back(core.Member<DtMainPaperProfileIndex>());
        // Taken after the optional push, so it is 1 in the case that holds the index and 0 in the
        // others.
        const std::size_t nStack = params.m_stack.size();

        PdConstrainedSetWrapper<DtTargetPaperSize>(core, PdTargetPaperSize_e(c.target), params);

        EXPECT_EQ(core.Member<DtTargetPaperSize>().Enum(),
                  PdValueOfNumber<DtTargetPaperSize>(c.target))
            << c.name;
        EXPECT_EQ(IsProfileCleared(core), c.bCleared) << c.name;
        // Index and colour name are checked one by one, because IsProfileCleared is also false for
        // a profile that is only partly cleared.
        if (!c.bCleared) {
            EXPECT_EQ(core.Member<DtMainPaperProfileIndex>().Enum(),
                      PdValueOfNumber<DtMainPaperProfileIndex>(4))
                << c.name;
            EXPECT_STREQ(core.Member<DtMainPaperProfileCustomMediaColorName>().Val(), "Sand")
                << c.name;
        }
        EXPECT_EQ(core.Member<DtFeedDir>().Enum(), PdValueOfNumber<DtFeedDir>(c.feedAfter))
            << c.name;
        // An empty text is the pass result; otherwise gtest prints the returned text beside the
        // case name.
        EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, nStack), "") << c.name;
    }
}

// Covers two settings that react in opposite ways: a real size or the custom target ends
// book-spread mode and keeps posters, while the automatic target keeps book-spread mode and ends
// posters.
TEST(TargetPaperSizeRules, BookSpreadAndPosterGiveWay) {
    struct Case {
        char const* name;
        unsigned target, mixedSize, poster;
        unsigned mixedAfter, posterAfter;
    };
    // For example, the automatic target with mixedSize 1 leaves 1, but with poster 3 it leaves 0.
    // In no case are both settings on at the start, so a change points to one rule.
    const Case cases[] = {
        {"a size ends book-spread mode", PdNumberOf(PdTargetPaperSize_e::kA4), 1, 0, 0, 0},
        {"the custom target ends book-spread mode", 28, 1, 0, 0, 0},
        {"no target keeps book-spread mode", PdNumberOf(PdTargetPaperSize_e::kAuto), 1, 0, 1, 0},
        {"no target ends divided posters", PdNumberOf(PdTargetPaperSize_e::kAuto), 0, 3, 0, 0},
        {"no target ends centred posters", PdNumberOf(PdTargetPaperSize_e::kAuto), 0, 1, 0, 0},
        {"no target with posters off", PdNumberOf(PdTargetPaperSize_e::kAuto), 0, 0, 0, 0},
        {"a size keeps posters", PdNumberOf(PdTargetPaperSize_e::kA3), 0, 4, 0, 4},
    };
    for (auto const& c : cases) {
        // The record starts with an A3 target, so going to the automatic target is a real change.
        PdCoreData core = PdCoreDataBuilder()
                              .Set<DtTargetPaperSize>(PdTargetPaperSize_e::kA3)
                              .Set<DtMixedSize>(PdValueOfNumber<DtMixedSize>(c.mixedSize))
                              .Set<DtPosterPrint>(PdValueOfNumber<DtPosterPrint>(c.poster))
                              .Build();
        const PdCoreData before = core;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, core);

        PdConstrainedSetWrapper<DtTargetPaperSize>(core, PdTargetPaperSize_e(c.target), params);

        EXPECT_EQ(core.Member<DtMixedSize>().Enum(), PdValueOfNumber<DtMixedSize>(c.mixedAfter))
            << c.name;
        EXPECT_EQ(core.Member<DtPosterPrint>().Enum(),
                  PdValueOfNumber<DtPosterPrint>(c.posterAfter))
            << c.name;
        // Nothing was pushed onto the stack in this test, so its starting depth is 0.
        EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "") << c.name;
    }
}

// An A4 target on heavy paper whose list of sizes forbids A4, fed long edge first. A tray
// other than the automatic one is kept by choosing it on the same path, else the page-size check
// moves the job to automatic tray selection before the heavy paper is looked at.
TEST(TargetPaperSizeRules, HeavyPaperRepairsTheSize) {
    // As a forbidden feed, 0 bars the size in whatever direction it is fed, and 1 bars it long
    // edge first only. In the feedAfter column the same 0 is the automatic feed.
    constexpr unsigned kAnyFeed = 0, sc_nLef = 1;
    struct Case {
        char const* name;
        unsigned slot;
        bool bSlotOnStack;
        unsigned weightAuto, weightTray1, weightTray2;
        PdPaperSizeConstraint_e kind;
        unsigned forbiddenFeed;
        unsigned slotAfter, feedAfter, weightAutoAfter, weightTray1After, weightTray2After;
    };
    // The first two cases show the order of repair. If A4 is barred long edge first only,
    // automatic feed is enough and Thick9 stays. If it is barred for any feed, changing the feed
    // gains nothing, so the feed stays 1 and the weight goes to 0. With tray 1 not on the stack,
    // the slot becomes 0 and the Thick7 of tray 1 survives; with it on the stack, the slot stays 1
    // and that weight is reset.
    const Case cases[] = {
        {"automatic feed helps Thick9", 0, false, PdNumberOf(PdMediaWeightAuto_e::kThick9), 0, 0,
         PdPaperSizeConstraintAutoTrayThick9, sc_nLef, 0, 0,
         PdNumberOf(PdMediaWeightAuto_e::kThick9), 0, 0},
        {"Thick9 is reset when nothing else helps", 0, false,
         PdNumberOf(PdMediaWeightAuto_e::kThick9), 0, 0, PdPaperSizeConstraintAutoTrayThick9,
         kAnyFeed, 0, sc_nLef, 0, 0, 0},
        {"Thick8", 0, false, PdNumberOf(PdMediaWeightAuto_e::kThick8), 0, 0,
         PdPaperSizeConstraintAutoTrayThick8, kAnyFeed, 0, sc_nLef, 0, 0, 0},
        {"Thick7", 0, false, PdNumberOf(PdMediaWeightAuto_e::kThick7), 0, 0,
         PdPaperSizeConstraintAutoTrayThick7, kAnyFeed, 0, sc_nLef, 0, 0, 0},
        {"the Thick8 list binds no Thick9", 0, false, PdNumberOf(PdMediaWeightAuto_e::kThick9), 0,
         0, PdPaperSizeConstraintAutoTrayThick8, kAnyFeed, 0, sc_nLef,
         PdNumberOf(PdMediaWeightAuto_e::kThick9), 0, 0},
        {"the page-size check moves tray 1 to automatic first", 1, false, 0,
         PdNumberOf(PdMediaWeightAuto_e::kThick7), 0, PdPaperSizeConstraintTray1Thick7, kAnyFeed, 0,
         sc_nLef, 0, PdNumberOf(PdMediaWeightAuto_e::kThick7), 0},
        {"tray 1 Thick7 being chosen", 1, true, 0, PdNumberOf(PdMediaWeightAuto_e::kThick7), 0,
         PdPaperSizeConstraintTray1Thick7, kAnyFeed, 1, sc_nLef, 0, 0, 0},
        {"tray 2 Thick7 being chosen", 2, true, 0, 0, PdNumberOf(PdMediaWeightAuto_e::kThick7),
         PdPaperSizeConstraintTray2Thick7, kAnyFeed, 2, sc_nLef, 0, 0, 0},
        {"the tray 1 list binds not tray 2", 2, true, 0, 0,
         PdNumberOf(PdMediaWeightAuto_e::kThick7), PdPaperSizeConstraintTray1Thick7, kAnyFeed, 2,
         sc_nLef, 0, 0, PdNumberOf(PdMediaWeightAuto_e::kThick7)},
        {"tray 3 is not checked", 3, true, PdNumberOf(PdMediaWeightAuto_e::kThick9),
         PdNumberOf(PdMediaWeightAuto_e::kThick7), PdNumberOf(PdMediaWeightAuto_e::kThick7),
         PdPaperSizeConstraintAutoTrayThick9, kAnyFeed, 3, sc_nLef,
         PdNumberOf(PdMediaWeightAuto_e::kThick9), PdNumberOf(PdMediaWeightAuto_e::kThick7),
         PdNumberOf(PdMediaWeightAuto_e::kThick7)},
        {"the bypass tray is not checked", 6, true, PdNumberOf(PdMediaWeightAuto_e::kThick9), 0, 0,
         PdPaperSizeConstraintAutoTrayThick9, kAnyFeed, 6, sc_nLef,
         PdNumberOf(PdMediaWeightAuto_e::kThick9), 0, 0},
    };
    for (auto const& c : cases) {
        // The tray weights are numbers of PdMediaWeightAuto_e, converted by number to each tray's
        // own type. The cases therefore rely on the heavy weights having the same numbers in these
        // types.
        PdCoreData core =
            PdCoreDataBuilder()
                .Set<DtInputSlot>(PdValueOfNumber<DtInputSlot>(c.slot))
                .Set<DtMediaWeightAuto>(PdValueOfNumber<DtMediaWeightAuto>(c.weightAuto))
                .Set<DtMediaWeightTray1>(PdValueOfNumber<DtMediaWeightTray1>(c.weightTray1))
                .Set<DtMediaWeightTray2>(PdValueOfNumber<DtMediaWeightTray2>(c.weightTray2))
                .Set<DtFeedDir>(PdValueOfNumber<DtFeedDir>(sc_nLef))
                .Build();
        // A named object, so that the list is still in place during the call below and ends with
        // this pass of the loop. The next case then starts with its own list.
        PdPaperSizeCatalogueOverride const heavyList(
            c.kind, {PdForbiddenSize(PdTargetPaperSize_e::kA4, c.forbiddenFeed)});
        const PdCoreData before = core;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        if (c.bSlotOnStack) params.m_stack.push_back(core.Member<DtInputSlot>());
        const std::size_t nStack = params.m_stack.size();

        PdConstrainedSetWrapper<DtTargetPaperSize>(core, PdTargetPaperSize_e::kA4, params);

        // The repair changes feed, slot or weight, but the requested A4 has to stay in every case.
        EXPECT_EQ(core.Member<DtTargetPaperSize>().Enum(), PdTargetPaperSize_e::kA4) << c.name;
        EXPECT_EQ(core.Member<DtInputSlot>().Enum(), PdValueOfNumber<DtInputSlot>(c.slotAfter))
            << c.name;
        EXPECT_EQ(core.Member<DtFeedDir>().Enum(), PdValueOfNumber<DtFeedDir>(c.feedAfter))
            << c.name;
        // The three weights are compared in every case, so resetting the weight of a tray that is
        // not in use fails too. The tray 3 case starts with all three heavy and expects them
        // untouched.
        EXPECT_EQ(core.Member<DtMediaWeightAuto>().Enum(),
                  PdValueOfNumber<DtMediaWeightAuto>(c.weightAutoAfter))
            << c.name;
        EXPECT_EQ(core.Member<DtMediaWeightTray1>().Enum(),
                  PdValueOfNumber<DtMediaWeightTray1>(c.weightTray1After))
            << c.name;
        EXPECT_EQ(core.Member<DtMediaWeightTray2>().Enum(),
                  PdValueOfNumber<DtMediaWeightTray2>(c.weightTray2After))
            << c.name;
        EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, nStack), "") << c.name;
    }
}

}  // namespace
