// The staple rule on its own: every other rule body runs the generic body, so each case shows
// what this rule decides.

#include <gtest/gtest.h>

#include <list>
#include <string>

#include "core/constraints/constrained_set.h"
#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/finishing_test_support.h"
#include "core/constraints/testing/record_builder.h"
#include "core/model/final_page_size.h"

namespace {

PdInstallableOptions const kStaple_nothingInstalled = PdPunchUnitAndStapler(0, 0);
PdInstallableOptions const kPunch8Finisher2 = PdPunchUnitAndStapler(8, 2);
PdInstallableOptions const kPunch7Finisher2 = PdPunchUnitAndStapler(7, 2);
PdInstallableOptions const kPunch8Finisher1 = PdPunchUnitAndStapler(8, 1);
PdInstallableOptions const kFinisher1 = PdPunchUnitAndStapler(0, 1);
PdInstallableOptions const kFinisher2 = PdPunchUnitAndStapler(0, 2);
PdInstallableOptions const kFinisher3 = PdPunchUnitAndStapler(0, 3);
// Models outside the definitions' lists.
PdInstallableOptions const kUnknownModels = PdPunchUnitAndStapler(200, 201);

// A record stapled otherwise (or not) before the change, bound where the new staple keeps the
// binding, the target at `from`.
PdCoreData StapleStartOf(PdRowCase const& c) {
    PdStaple_e const before =
        c.value == PdStaple_e::kNone ? PdStaple_e::k2Staples : PdStaple_e::kNone;
    bool const bCorner =
        c.value == PdStaple_e::k1StapleLeft || c.value == PdStaple_e::k1StapleRight;
    return PdWithNamedValue(PdCoreDataBuilder()
                                .Set<DtStaple>(before)
                                .Set<DtBinding>(bCorner ? PdBinding_e::kTop : PdBinding_e::kLeft)
                                .Build(),
                            c.target, c.from);
}

TEST(StapleRule, DirectRowsTakeBackWhatStaplingExcludes) {
    PdHoldOtherRuleBodies<DtStaple> const hold;
    PdAllowEverySizeAndMedium const allowed;
    PdRowCase const cases[] = {
        // The Part's edge cases first.
        {"left corner forces top binding from the right", 1, "Binding", 1, 2},
        {"left corner forces top binding from the left", 1, "Binding", 0, 2},
        {"right corner forces top binding from the left", 2, "Binding", 0, 2},
        {"right corner forces top binding from the right", 2, "Binding", 1, 2},
        {"stapling off stops dividing the output", 0, "DivideOutput", 1, 0},
        {"stapling on keeps dividing the output", 4, "DivideOutput", 1, 1},
        {"narrow+ staples drop four holes of punch kit 8 on finisher 2", 7, "Punch", 3, 0,
         &kPunch8Finisher2},
        {"narrow staples drop four holes of punch kit 8 on finisher 2", 6, "Punch", 3, 0,
         &kPunch8Finisher2},
        {"wide staples keep four holes", 5, "Punch", 3, 3, &kPunch8Finisher2},
        {"two staples keep four holes", 4, "Punch", 3, 3, &kPunch8Finisher2},
        {"another punch kit keeps four holes", 7, "Punch", 3, 3, &kPunch7Finisher2},
        {"another finisher keeps four holes", 6, "Punch", 3, 3, &kPunch8Finisher1},
        {"no installed options keep four holes", 7, "Punch", 3, 3},
        {"two staples keep the Z-fold", 4, "Fold", 2, 2},
        {"two staples drop the centre fold", 4, "Fold", 1, 0},
        {"stapler main tray kept", 5, "OutputBin", 9, 9},
        {"multi-folder main tray kept", 5, "OutputBin", 6, 6},
        {"third-party finisher kept", 5, "OutputBin", 12, 12},
        {"stapler sub tray to auto", 5, "OutputBin", 10, 0},
        // Every further row and value.
        {"booklet off", 1, "Layout", 2, 0},
        {"adhesive binding off", 5, "Layout", 1, 0},
        {"2in1 kept", 3, "Layout", 3, 3},
        {"corner staple keeps a side binding", 3, "Binding", 1, 1},
        {"streampunch off", 3, "Punch", 4, 0},
        {"streampunch off with two staples", 5, "Punch", 4, 0},
        {"two holes kept", 3, "Punch", 1, 1},
        {"letter fold off", 3, "Fold", 3, 0},
        {"zigzag off", 1, "Fold", 4, 0},
        {"double parallel off", 2, "Fold", 5, 0},
        {"gate fold off", 7, "Fold", 6, 0},
        {"multi letter fold off", 6, "Fold", 7, 0},
        {"multi centre fold off", 5, "Fold", 8, 0},
        {"corner staple keeps the Z-fold", 3, "Fold", 2, 2},
        {"ring binding off", 2, "RingBinding", 1, 0},
        {"N-to-1 off", 6, "NTo1", 1, 0},
        {"blank perfect binding off", 3, "PerfectBindMode", 1, 0},
        {"3in1 perfect binding off", 1, "PerfectBindMode", 5, 0},
        {"1in1 landscape perfect binding off with two staples", 7, "PerfectBindMode", 3, 0},
        {"stacker auto to auto", 3, "OutputBin", 1, 0},
        {"stacker 2 sub to auto", 4, "OutputBin", 5, 0},
        {"multi-folder sub to auto", 2, "OutputBin", 7, 0},
        {"saddle sub to auto", 6, "OutputBin", 8, 0},
        {"binder sub to auto", 7, "OutputBin", 11, 0},
        {"one crease off", 1, "Crease", 1, 0},
        {"four creases off", 7, "Crease", 4, 0},
        {"slit off", 3, "Slit", 1, 0},
        {"cover slit off", 5, "Slit", 2, 0},
        {"offset copies off on finisher 1", 4, "OffsetCopies", 1, 0, &kFinisher1},
        {"offset copies off on finisher 3", 3, "OffsetCopies", 1, 0, &kFinisher3},
        {"offset copies kept on finisher 2", 4, "OffsetCopies", 1, 1, &kFinisher2},
        {"offset copies kept without installed options", 4, "OffsetCopies", 1, 1},
        {"offset copies kept without a finisher", 4, "OffsetCopies", 1, 1,
         &kStaple_nothingInstalled},
        {"stapling off keeps the booklet", 0, "Layout", 2, 2},
        // Bad input: staples beyond the list match no row, unknown models compare unequal.
        {"staple 8 keeps the booklet", 8, "Layout", 2, 2},
        {"staple 255 keeps the centre fold", 255, "Fold", 1, 1},
        {"staple 9 keeps N-to-1", 9, "NTo1", 1, 1},
        {"staple 200 keeps dividing the output", 200, "DivideOutput", 1, 1},
        {"unknown models keep four holes", 7, "Punch", 3, 3, &kUnknownModels},
        {"unknown models keep offset copies", 4, "OffsetCopies", 1, 1, &kUnknownModels},
    };
    for (PdRowCase const& c : cases) {
        SCOPED_TRACE(c.what);
        PdCheckRowCase<DtStaple>(StapleStartOf(c), c.value, c.target, c.from, c.to, c.options);
    }
}

}  // namespace

namespace {

// A right-corner staple becomes the corner staple on a top binding.
PdCoreData RightCornerOnTop() {
    return PdCoreDataBuilder()
        .Set<DtStaple>(PdStaple_e::k1StapleRight)
        .Set<DtBinding>(PdBinding_e::kTop)
        .Build();
}

}  // namespace

// The public constrained set stores the new staple before the rule runs; the rule still takes
// the staple the record had before the change as its previous value.
TEST(StapleRule, CornerStapleTurnsTopBindingToThePreviousCornersSide) {
    PdHoldOtherRuleBodies<DtStaple> const hold;
    PdAllowEverySizeAndMedium const allowed;
    struct Case {
        char const* what;
        PdStaple_e before;
        PdBinding_e binding;
    };
    Case const cases[] = {
        {"after the right corner: right", PdStaple_e::k1StapleRight, PdBinding_e::kRight},
        {"after the left corner: left", PdStaple_e::k1StapleLeft, PdBinding_e::kLeft},
        {"after the corner staple itself: left", PdStaple_e::k1Staple, PdBinding_e::kLeft},
        {"after no staple: left", PdStaple_e::kNone, PdBinding_e::kLeft},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        PdCoreData const start =
            PdCoreDataBuilder(RightCornerOnTop()).Set<DtStaple>(c.before).Build();

        PdCoreData const byRule = PdRunFinishingChange<DtStaple>(start, PdStaple_e::k1Staple);
        EXPECT_EQ(byRule.Member<DtBinding>().Enum(), c.binding) << "from a rule";

        PdCoreData byPanel = start;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSet<DtStaple>(byPanel, PdStaple_e::k1Staple, &changed, nullptr,
                                   PdConstrainedSetFlagsNone, nullptr);
        EXPECT_EQ(byPanel.Member<DtBinding>().Enum(), c.binding) << "from the panel";
        EXPECT_EQ(PdDescribeDifferences(start, byPanel), PdDescribeDifferences(start, byRule));
    }
}

// Inside a run of the staple rule (the staple on the stack, as when the binding rule sets the
// staple again), the nested run is a complete run whose previous value is the record's.
TEST(StapleRule, NestedRunTakesTheRecordsStapleAsPrevious) {
    PdHoldOtherRuleBodies<DtStaple> const hold;
    PdAllowEverySizeAndMedium const allowed;
    struct Case {
        char const* what;
        std::size_t nStoredByEntry;
    };
    Case const cases[] = {{"inside a rule's run", 0}, {"inside the panel's run", 1}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        PdCoreData const outer =
            PdCoreDataBuilder(RightCornerOnTop()).Set<DtStaple>(PdStaple_e::kNone).Build();
        PdCoreData core = outer;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        // The outer run already stored the right corner, which the nested run replaces.
        params.m_stack.push_back(PdDataTraitReference(core.Member<DtStaple>()));
        params.m_stack.push_back(PdDataTraitReference(core.Member<DtDuplex>()));
        params.m_nStoredByEntry = c.nStoredByEntry;
        PdConstrainedSetExStore<DtStaple>(core, PdStaple_e::k1StapleRight, params);

        PdConstrainedSetWrapper<DtStaple>(core, PdStaple_e::k1Staple, params);

        EXPECT_EQ(core.Member<DtBinding>().Enum(), PdBinding_e::kRight);
        EXPECT_EQ(PdCheckConstrainedChange(outer, core, changed, params, 2), "");
    }
}

// The binding side follows the final page when it matters for the staple: without a paper
// profile a fixed feed direction that contradicts the binding goes back to automatic.
TEST(StapleRule, FixedFeedAgainstTheBindingGoesBackToAutomatic) {
    PdHoldOtherRuleBodies<DtStaple> const hold;
    PdAllowEverySizeAndMedium const allowed;
    struct Case {
        char const* what;
        unsigned int staple, fold, punch, binding, feedDir, feedDirAfter;
    };
    Case const cases[] = {
        {"two staples, long edge, portrait, top binding", 4, 0, 0, 2, 1, 0},
        {"no staple, punch or fold leaves the binding side out", 0, 0, 0, 2, 1, 1},
        {"one corner staple alone leaves it out", 1, 0, 0, 2, 1, 1},
        {"one corner staple with a Z-fold", 1, 2, 0, 2, 1, 0},
        {"holes without staple", 0, 0, 1, 2, 1, 0},
        {"left binding suits the long edge", 4, 0, 0, 0, 1, 1},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        PdCoreData const start =
            PdCoreDataBuilder()
                .Set<DtPageSize>(PdPageSize_e::kA4)
                .Set<DtOrientation>(PdOrientation_e::kPort)
                .Set<DtStaple>(PdValueOfNumber<DtStaple>(c.staple == 0 ? 4 : 0))
                .Set<DtFold>(PdValueOfNumber<DtFold>(c.fold))
                .Set<DtPunch>(PdValueOfNumber<DtPunch>(c.punch))
                .Set<DtBinding>(PdValueOfNumber<DtBinding>(c.binding))
                .Set<DtFeedDir>(PdValueOfNumber<DtFeedDir>(c.feedDir))
                .Build();
        PdCoreData const after = PdRunFinishingChange<DtStaple>(start, c.staple);
        EXPECT_EQ(after.Member<DtFeedDir>().Val(), c.feedDirAfter);
    }
}

// With a main paper profile the feed is fixed, so the binding follows the final page instead.
TEST(StapleRule, OnAPaperProfileTheBindingFollowsTheFeed) {
    PdHoldOtherRuleBodies<DtStaple> const hold;
    PdAllowEverySizeAndMedium const allowed;
    struct Case {
        char const* what;
        unsigned int feedDir, orientation, binding, bindingAfter;
    };
    Case const cases[] = {
        {"short edge, landscape: top binding to the best other side", 2, 1, 2, 0},
        {"short edge, portrait: top binding stays", 2, 0, 2, 2},
        {"short edge, portrait: a side binding goes to the top", 2, 0, 1, 2},
        {"long edge, portrait: top binding to the best other side", 1, 0, 2, 0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        PdCoreData const start =
            PdOnMainPaperProfile(PdCoreDataBuilder()
                                     .Set<DtBinding>(PdValueOfNumber<DtBinding>(c.binding))
                                     .Set<DtFeedDir>(PdValueOfNumber<DtFeedDir>(c.feedDir))
                                     .Build(),
                                 c.feedDir, c.orientation);
        ASSERT_EQ(PdGetFinalPageSize(start).m_nFeedDir, PdEnumOfNumber<PdFeedDir_e>(c.feedDir));
        ASSERT_EQ(PdGetFinalPageSize(start).m_nOrientation,
                  PdEnumOfNumber<PdOrientation_e>(c.orientation));
        PdCoreData const after = PdRunFinishingChange<DtStaple>(start, PdStaple_e::k2Staples);
        EXPECT_EQ(after.Member<DtBinding>().Val(), c.bindingAfter);
        EXPECT_EQ(after.Member<DtFeedDir>().Val(), c.feedDir);
    }
}

// The rows run in their order: the changed list names what each took back in turn.
TEST(StapleRule, RowsTakeBackInTheirOrder) {
    PdHoldOtherRuleBodies<DtStaple> const hold;
    PdAllowEverySizeAndMedium const allowed;
    PdInstallableOptions const finisher1 = PdPunchUnitAndStapler(0, 1);
    PdCoreData core = PdCoreDataBuilder()
                          .Set<DtLayout>(PdLayout_e::kBooklet)
                          .Set<DtPunch>(PdPunch_e::kGBCStreampunch)
                          .Set<DtFold>(PdFold_e::kGateFold)
                          .Set<DtRingBinding>(PdRingBinding_e::kTrue)
                          .Set<DtNTo1>(PdNTo1_e::kTrue)
                          .Set<DtPerfectBindMode>(PdPerfectBindMode_e::k2In1)
                          .Set<DtOutputBin>(PdOutputBin_e::kSaddleSub)
                          .Set<DtCrease>(PdCrease_e::k3Pieces)
                          .Set<DtSlit>(PdSlit_e::kFirstOnly)
                          .Set<DtOffsetCopies>(PdOffsetCopies_e::kTrue)
                          .Build();
    PdCoreData const start = core;
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, &finisher1, core);
    PdConstrainedSetWrapper<DtStaple>(core, PdStaple_e::k2StaplesNormal, params);
    EXPECT_EQ(PdCheckConstrainedChange(start, core, changed, params, 0), "");
    std::string order;
    for (PdDataTraitReference const& trait : changed) {
        order += std::string(PdFindCoreDataMember(core, trait.Trait())->name) + " ";
    }
    EXPECT_EQ(order,
              "Staple Layout Punch Fold RingBinding NTo1 PerfectBindMode OutputBin Crease Slit "
              "OffsetCopies ");
}
