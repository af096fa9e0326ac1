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

// Checks the staple rule through records that it has to change or leave alone. One table sets a
// single conflicting value beside a new staple and states what it must become. The later tests
// cover what a table row can't show: which staple counts as the previous one, how feed and binding
// give way to each other with and without a paper profile, and the order in which the rows act.
// Each test first creates the two holders that isolate the rule and open the size and media lists,
// and these must outlive its runs.
PdInstallableOptions const kStaple_nothingInstalled = PdPunchUnitAndStapler(0, 0);
// Punch kit 8 with finisher 2 is the pair on which the narrow staples drop four holes. The next
// two constants change one model each, so together they show that both must match. They stand at
// namespace scope because the cases keep their addresses.
PdInstallableOptions const kPunch8Finisher2 = PdPunchUnitAndStapler(8, 2);
PdInstallableOptions const kPunch7Finisher2 = PdPunchUnitAndStapler(7, 2);
PdInstallableOptions const kPunch8Finisher1 = PdPunchUnitAndStapler(8, 1);
// Finishers 1 and 3 make stapling switch offset copies off, while finisher 2 keeps them. No punch
// unit is given, so the outcome rests on the finisher alone.
PdInstallableOptions const kFinisher1 = PdPunchUnitAndStapler(0, 1);
PdInstallableOptions const kFinisher2 = PdPunchUnitAndStapler(0, 2);
PdInstallableOptions const kFinisher3 = PdPunchUnitAndStapler(0, 3);
// Models outside the definitions' lists.
PdInstallableOptions const kUnknownModels = PdPunchUnitAndStapler(200, 201);

// A record stapled otherwise (or not) before the change, bound where the new staple keeps the
// binding, the target at `from`.
PdCoreData StapleStartOf(PdRowCase<DtStaple> const& c) {
    // The start must differ from the staple being set: a case that turns stapling off starts with
    // two staples, and the others start with none.
    PdStaple_e const before =
        c.value == PdStaple_e::kNone ? PdStaple_e::k2Staples : PdStaple_e::kNone;
    // The left and right corners force top binding, so their records start there and the binding
    // stays still while another row is tested. The plain corner staple is left out because it
    // turns a top binding to a side.
    bool const bCorner =
        c.value == PdStaple_e::k1StapleLeft || c.value == PdStaple_e::k1StapleRight;
    // The case's own value goes in last and may replace the binding just chosen. For the left
    // corner tested against right binding, kTop is set first, kRight replaces it, and the rule has
    // to bring kTop back.
    return PdWithValues(PdCoreDataBuilder()
                            .Set<DtStaple>(before)
                            .Set<DtBinding>(bCorner ? PdBinding_e::kTop : PdBinding_e::kLeft)
                            .Build(),
                        {c.from});
}

// A case names the new staple, the value present before and the value expected after. Where both
// values are equal, the case pins that the rule leaves the member alone. A case that names no
// models runs without installed options.
TEST(StapleRule, DirectRowsTakeBackWhatStaplingExcludes) {
    // The other rules are held to the generic body while this object lives, so a change seen here
    // comes from the staple rule and not from a rule it set off.
    PdHoldOtherRuleBodies<DtStaple> const hold;
    PdAllowEverySizeAndMedium const allowed;
    // Rows that depend on several inputs come as one case that acts and neighbours that differ in
    // one input. Four holes go for narrow staples on kit 8 with finisher 2, but stay for wide
    // staples, for kit 7, for finisher 1 and without installed options. A change to one condition
    // of such a row therefore fails a case that names it.
    PdRowCase<DtStaple> const cases[] = {
        // Corner staples forcing top binding, four holes beside staples, folds and trays, first.
        {"left corner forces top binding from the right", PdStaple_e::k1StapleLeft,
         PdV<DtBinding>(PdBinding_e::kRight), PdV<DtBinding>(PdBinding_e::kTop)},
        {"left corner forces top binding from the left", PdStaple_e::k1StapleLeft,
         PdV<DtBinding>(PdBinding_e::kLeft), PdV<DtBinding>(PdBinding_e::kTop)},
        {"right corner forces top binding from the left", PdStaple_e::k1StapleRight,
         PdV<DtBinding>(PdBinding_e::kLeft), PdV<DtBinding>(PdBinding_e::kTop)},
        {"right corner forces top binding from the right", PdStaple_e::k1StapleRight,
         PdV<DtBinding>(PdBinding_e::kRight), PdV<DtBinding>(PdBinding_e::kTop)},
        {"stapling off stops dividing the output", PdStaple_e::kNone,
         PdV<DtDivideOutput>(PdDivideOutput_e::kTrue),
         PdV<DtDivideOutput>(PdDivideOutput_e::kFalse)},
        {"stapling on keeps dividing the output", PdStaple_e::k2Staples,
         PdV<DtDivideOutput>(PdDivideOutput_e::kTrue),
         PdV<DtDivideOutput>(PdDivideOutput_e::kTrue)},
        {"narrow+ staples drop four holes of punch kit 8 on finisher 2",
         PdStaple_e::k2StaplesNarrow, PdV<DtPunch>(PdPunch_e::k4Holes),
         PdV<DtPunch>(PdPunch_e::kNone), &kPunch8Finisher2},
        {"narrow staples drop four holes of punch kit 8 on finisher 2", PdStaple_e::k2StaplesNormal,
         PdV<DtPunch>(PdPunch_e::k4Holes), PdV<DtPunch>(PdPunch_e::kNone), &kPunch8Finisher2},
        {"wide staples keep four holes", PdStaple_e::k2StaplesWide,
         PdV<DtPunch>(PdPunch_e::k4Holes), PdV<DtPunch>(PdPunch_e::k4Holes), &kPunch8Finisher2},
        {"two staples keep four holes", PdStaple_e::k2Staples, PdV<DtPunch>(PdPunch_e::k4Holes),
         PdV<DtPunch>(PdPunch_e::k4Holes), &kPunch8Finisher2},
        {"another punch kit keeps four holes", PdStaple_e::k2StaplesNarrow,
         PdV<DtPunch>(PdPunch_e::k4Holes), PdV<DtPunch>(PdPunch_e::k4Holes), &kPunch7Finisher2},
        {"another finisher keeps four holes", PdStaple_e::k2StaplesNormal,
         PdV<DtPunch>(PdPunch_e::k4Holes), PdV<DtPunch>(PdPunch_e::k4Holes), &kPunch8Finisher1},
        {"no installed options keep four holes", PdStaple_e::k2StaplesNarrow,
         PdV<DtPunch>(PdPunch_e::k4Holes), PdV<DtPunch>(PdPunch_e::k4Holes)},
        {"two staples keep the Z-fold", PdStaple_e::k2Staples, PdV<DtFold>(PdFold_e::kZFold),
         PdV<DtFold>(PdFold_e::kZFold)},
        {"two staples drop the centre fold", PdStaple_e::k2Staples,
         PdV<DtFold>(PdFold_e::kCenterFold), PdV<DtFold>(PdFold_e::kNone)},
        {"stapler main tray kept", PdStaple_e::k2StaplesWide,
         PdV<DtOutputBin>(PdOutputBin_e::kStaplerMain),
         PdV<DtOutputBin>(PdOutputBin_e::kStaplerMain)},
        {"multi-folder main tray kept", PdStaple_e::k2StaplesWide,
         PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldMain),
         PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldMain)},
        {"third-party finisher kept", PdStaple_e::k2StaplesWide,
         PdV<DtOutputBin>(PdOutputBin_e::kThirdPartyFinisher),
         PdV<DtOutputBin>(PdOutputBin_e::kThirdPartyFinisher)},
        {"stapler sub tray to auto", PdStaple_e::k2StaplesWide,
         PdV<DtOutputBin>(PdOutputBin_e::kStaplerSub), PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
        // Every further row and value.
        {"booklet off", PdStaple_e::k1StapleLeft, PdV<DtLayout>(PdLayout_e::kBooklet),
         PdV<DtLayout>(PdLayout_e::kNone)},
        {"adhesive binding off", PdStaple_e::k2StaplesWide, PdV<DtLayout>(PdLayout_e::kAdhBinding),
         PdV<DtLayout>(PdLayout_e::kNone)},
        {"2in1 kept", PdStaple_e::k1Staple, PdV<DtLayout>(PdLayout_e::k2in1),
         PdV<DtLayout>(PdLayout_e::k2in1)},
        {"corner staple keeps a side binding", PdStaple_e::k1Staple,
         PdV<DtBinding>(PdBinding_e::kRight), PdV<DtBinding>(PdBinding_e::kRight)},
        {"streampunch off", PdStaple_e::k1Staple, PdV<DtPunch>(PdPunch_e::kGBCStreampunch),
         PdV<DtPunch>(PdPunch_e::kNone)},
        {"streampunch off with two staples", PdStaple_e::k2StaplesWide,
         PdV<DtPunch>(PdPunch_e::kGBCStreampunch), PdV<DtPunch>(PdPunch_e::kNone)},
        {"two holes kept", PdStaple_e::k1Staple, PdV<DtPunch>(PdPunch_e::k2Holes),
         PdV<DtPunch>(PdPunch_e::k2Holes)},
        {"letter fold off", PdStaple_e::k1Staple, PdV<DtFold>(PdFold_e::kLetterFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"zigzag off", PdStaple_e::k1StapleLeft, PdV<DtFold>(PdFold_e::kZigZag),
         PdV<DtFold>(PdFold_e::kNone)},
        {"double parallel off", PdStaple_e::k1StapleRight, PdV<DtFold>(PdFold_e::kDoubleParallel),
         PdV<DtFold>(PdFold_e::kNone)},
        {"gate fold off", PdStaple_e::k2StaplesNarrow, PdV<DtFold>(PdFold_e::kGateFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"multi letter fold off", PdStaple_e::k2StaplesNormal,
         PdV<DtFold>(PdFold_e::kMultiLetterFold), PdV<DtFold>(PdFold_e::kNone)},
        {"multi centre fold off", PdStaple_e::k2StaplesWide,
         PdV<DtFold>(PdFold_e::kMultiCenterFold), PdV<DtFold>(PdFold_e::kNone)},
        {"corner staple keeps the Z-fold", PdStaple_e::k1Staple, PdV<DtFold>(PdFold_e::kZFold),
         PdV<DtFold>(PdFold_e::kZFold)},
        {"ring binding off", PdStaple_e::k1StapleRight, PdV<DtRingBinding>(PdRingBinding_e::kTrue),
         PdV<DtRingBinding>(PdRingBinding_e::kFalse)},
        {"N-to-1 off", PdStaple_e::k2StaplesNormal, PdV<DtNTo1>(PdNTo1_e::kTrue),
         PdV<DtNTo1>(PdNTo1_e::kFalse)},
        {"blank perfect binding off", PdStaple_e::k1Staple,
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone)},
        {"3in1 perfect binding off", PdStaple_e::k1StapleLeft,
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k3In1),
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone)},
        {"1in1 landscape perfect binding off with two staples", PdStaple_e::k2StaplesNarrow,
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Land),
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone)},
        {"stacker auto to auto", PdStaple_e::k1Staple,
         PdV<DtOutputBin>(PdOutputBin_e::kStackerAuto), PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
        {"stacker 2 sub to auto", PdStaple_e::k2Staples,
         PdV<DtOutputBin>(PdOutputBin_e::kStacker2Sub), PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
        {"multi-folder sub to auto", PdStaple_e::k1StapleRight,
         PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldSub), PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
        {"saddle sub to auto", PdStaple_e::k2StaplesNormal,
         PdV<DtOutputBin>(PdOutputBin_e::kSaddleSub), PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
        {"binder sub to auto", PdStaple_e::k2StaplesNarrow,
         PdV<DtOutputBin>(PdOutputBin_e::kBinderSub), PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
        {"one crease off", PdStaple_e::k1StapleLeft, PdV<DtCrease>(PdCrease_e::k1Piece),
         PdV<DtCrease>(PdCrease_e::kOff)},
        {"four creases off", PdStaple_e::k2StaplesNarrow, PdV<DtCrease>(PdCrease_e::k4Pieces),
         PdV<DtCrease>(PdCrease_e::kOff)},
        {"slit off", PdStaple_e::k1Staple, PdV<DtSlit>(PdSlit_e::kAll),
         PdV<DtSlit>(PdSlit_e::kOff)},
        {"cover slit off", PdStaple_e::k2StaplesWide, PdV<DtSlit>(PdSlit_e::kFirstOnly),
         PdV<DtSlit>(PdSlit_e::kOff)},
        {"offset copies off on finisher 1", PdStaple_e::k2Staples,
         PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue),
         PdV<DtOffsetCopies>(PdOffsetCopies_e::kFalse), &kFinisher1},
        {"offset copies off on finisher 3", PdStaple_e::k1Staple,
         PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue),
         PdV<DtOffsetCopies>(PdOffsetCopies_e::kFalse), &kFinisher3},
        {"offset copies kept on finisher 2", PdStaple_e::k2Staples,
         PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue), PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue),
         &kFinisher2},
        {"offset copies kept without installed options", PdStaple_e::k2Staples,
         PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue),
         PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue)},
        {"offset copies kept without a finisher", PdStaple_e::k2Staples,
         PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue), PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue),
         &kStaple_nothingInstalled},
        {"stapling off keeps the booklet", PdStaple_e::kNone, PdV<DtLayout>(PdLayout_e::kBooklet),
         PdV<DtLayout>(PdLayout_e::kBooklet)},
        // Bad input: staples beyond the list match no row, unknown models compare unequal.
        {"staple 8 keeps the booklet", pd_enum_Staple::kOnePastTheOptions,
         PdV<DtLayout>(PdLayout_e::kBooklet), PdV<DtLayout>(PdLayout_e::kBooklet)},
        {"staple 255 keeps the centre fold", PdCaseOf<DtStaple>::OfStoredNumber(255),
         PdV<DtFold>(PdFold_e::kCenterFold), PdV<DtFold>(PdFold_e::kCenterFold)},
        {"staple 9 keeps N-to-1", PdCaseOf<DtStaple>::OfStoredNumber(9),
         PdV<DtNTo1>(PdNTo1_e::kTrue), PdV<DtNTo1>(PdNTo1_e::kTrue)},
        {"staple 200 keeps dividing the output", PdCaseOf<DtStaple>::OfStoredNumber(200),
         PdV<DtDivideOutput>(PdDivideOutput_e::kTrue),
         PdV<DtDivideOutput>(PdDivideOutput_e::kTrue)},
        {"unknown models keep four holes", PdStaple_e::k2StaplesNarrow,
         PdV<DtPunch>(PdPunch_e::k4Holes), PdV<DtPunch>(PdPunch_e::k4Holes), &kUnknownModels},
        {"unknown models keep offset copies", PdStaple_e::k2Staples,
         PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue), PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue),
         &kUnknownModels},
    };
    // One start record is built per case, so no case sees what an earlier one changed, and the
    // order of the table has no effect on the results.
    for (PdRowCase<DtStaple> const& c : cases) {
        SCOPED_TRACE(c.what);
        PdCheckRowCase<DtStaple>(StapleStartOf(c), c.value, c.from, c.to, c.options);
    }
}

}  // namespace

namespace {

// A right-corner staple becomes the corner staple on a top binding.
PdCoreData RightCornerOnTop() {
    // Both tests that use this replace the staple and rely on the top binding, since that is what
    // the corner staple turns to a side.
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
    // `before` is the staple in the record ahead of the change; `binding` is the side the top
    // binding must turn to once the corner staple is set.
    struct Case {
        char const* what;
        PdStaple_e before;
        PdBinding_e binding;
    };
    // Right is the result after the right corner alone; the other previous staples here give left.
    // The third case sets the staple the record already holds, and the rule must still move the
    // binding.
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

        // This path hands the new staple to the rule directly, as another rule would.
        PdCoreData const byRule = PdRunFinishingChange<DtStaple>(start, PdStaple_e::k1Staple);
        EXPECT_EQ(byRule.Member<DtBinding>().Enum(), c.binding) << "from a rule";

        // A copy, because the constrained set changes the record in place and `start` is needed
        // again for both comparisons.
        PdCoreData byPanel = start;
        std::list<PdDataTraitReference> changed;
        // The record already holds the new staple when the rule begins on this path. If the rule
        // read its previous staple from the record at that point, it would find the corner staple
        // itself and turn to the left even after the right corner.
        PdConstrainedSet<DtStaple>(byPanel, PdStaple_e::k1Staple, &changed, nullptr,
                                   PdConstrainedSetFlagsNone, nullptr);
        EXPECT_EQ(byPanel.Member<DtBinding>().Enum(), c.binding) << "from the panel";
        // Beyond the binding, both entries must leave the same set of members changed, so neither
        // path may skip or add a step.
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
        // 0 stands for an outer run begun by a rule, 1 for one begun by the panel, where the
        // public entry had stored the staple before the rule started. The nested run must give the
        // same result in both.
        std::size_t nStoredByEntry;
    };
    Case const cases[] = {{"inside a rule's run", 0}, {"inside the panel's run", 1}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // The state before the outer run, with no staple. It is kept apart from `core` because the
        // final check compares the finished record with this one.
        PdCoreData const outer =
            PdCoreDataBuilder(RightCornerOnTop()).Set<DtStaple>(PdStaple_e::kNone).Build();
        PdCoreData core = outer;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        // The outer run already stored the right corner, which the nested run replaces.
        params.m_stack.push_back(PdDataTraitReference(core.Member<DtStaple>()));
        // Duplex goes on top of the staple, so the nested run starts from deeper in the stack and
        // not straight from the outer staple run.
        params.m_stack.push_back(PdDataTraitReference(core.Member<DtDuplex>()));
        params.m_nStoredByEntry = c.nStoredByEntry;
        // From here the record holds the right corner while `outer` still holds no staple. These
        // two candidates for the previous staple lead to different bindings, which is what makes
        // the test decisive.
        PdConstrainedSetExStore<DtStaple>(core, PdStaple_e::k1StapleRight, params);

        // The nested run sets the staple again although Staple is already on the stack; it must
        // run in full and not stop at the store.
        PdConstrainedSetWrapper<DtStaple>(core, PdStaple_e::k1Staple, params);

        // Right shows that the record's right corner was taken as previous. Starting from no
        // staple, as in `outer`, would give left, as the test above shows.
        EXPECT_EQ(core.Member<DtBinding>().Enum(), PdBinding_e::kRight);
        // An empty text means the check found nothing to report. The 2 matches the two entries
        // pushed on the stack above; the ordering test below pushes none and passes 0.
        EXPECT_EQ(PdCheckConstrainedChange(outer, core, changed, params, 2), "");
    }
}

// The binding side follows the final page when it matters for the staple: without a paper
// profile a fixed feed direction that contradicts the binding goes back to automatic.
TEST(StapleRule, FixedFeedAgainstTheBindingGoesBackToAutomatic) {
    PdHoldOtherRuleBodies<DtStaple> const hold;
    PdAllowEverySizeAndMedium const allowed;
    // `feedDir` is the fixed feed before the change and `feedDirAfter` the one expected after it,
    // where 0 is automatic and 1 the long edge.
    struct Case {
        char const* what;
        unsigned int staple, fold, punch, binding, feedDir, feedDirAfter;
    };
    // Each case starts with long-edge feed on A4 portrait. Top binding contradicts it, so two
    // staples send the feed from 1 to 0, while left binding leaves it at 1. One corner staple
    // alone doesn't make the binding side matter, but the same staple with fold 2 does, and so do
    // holes without a staple.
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
        // The cases that set staple 0 start from staple 4, so they test stapling being switched
        // off. The others start from 0.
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
        EXPECT_EQ(after.Member<DtFeedDir>().Enum(), PdValueOfNumber<DtFeedDir>(c.feedDirAfter));
    }
}

// With a main paper profile the feed is fixed, so the binding follows the final page instead.
TEST(StapleRule, OnAPaperProfileTheBindingFollowsTheFeed) {
    PdHoldOtherRuleBodies<DtStaple> const hold;
    PdAllowEverySizeAndMedium const allowed;
    // The feed and orientation describe the page the profile must yield; `binding` and
    // `bindingAfter` are the sides before and after the staple is set.
    struct Case {
        char const* what;
        unsigned int feedDir, orientation, binding, bindingAfter;
    };
    // Short-edge feed on portrait wants top binding, so binding 1 becomes 2 and binding 2 stays.
    // Turning the page to landscape, or feeding the long edge on portrait, makes the top
    // unsuitable, and binding 2 becomes 0.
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
        // These two checks confirm that the profile gives the page the case describes. They are
        // ASSERTs because the binding expected below means nothing on another page; a failure ends
        // the whole test, including the cases still to come.
        ASSERT_EQ(PdGetFinalPageSize(start).m_nFeedDir, PdEnumOfNumber<PdFeedDir_e>(c.feedDir));
        ASSERT_EQ(PdGetFinalPageSize(start).m_nOrientation,
                  PdEnumOfNumber<PdOrientation_e>(c.orientation));
        PdCoreData const after = PdRunFinishingChange<DtStaple>(start, PdStaple_e::k2Staples);
        EXPECT_EQ(after.Member<DtBinding>().Enum(), PdValueOfNumber<DtBinding>(c.bindingAfter));
        // The feed must not move here, the reverse of the test without a profile, where the feed
        // gave way and the binding was the fixed side.
        EXPECT_EQ(after.Member<DtFeedDir>().Enum(), PdValueOfNumber<DtFeedDir>(c.feedDir));
    }
}

// The rows run in their order: the changed list names what each took back in turn.
TEST(StapleRule, RowsTakeBackInTheirOrder) {
    PdHoldOtherRuleBodies<DtStaple> const hold;
    PdAllowEverySizeAndMedium const allowed;
    // Offset copies are switched off on finisher 1 but kept without installed options, so the last
    // row would not act without these.
    PdInstallableOptions const finisher1 = PdPunchUnitAndStapler(0, 1);
    // Every member set here conflicts with two staples, which gives each row under test exactly
    // one thing to take back. DivideOutput is not among them because it gives way when stapling is
    // turned off.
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
    // Taken before the run, since `core` is changed in place and the check needs the record as it
    // was.
    PdCoreData const start = core;
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, &finisher1, core);
    PdConstrainedSetWrapper<DtStaple>(core, PdStaple_e::k2StaplesNormal, params);
    EXPECT_EQ(PdCheckConstrainedChange(start, core, changed, params, 0), "");
    std::string order;
    // The list is read from front to back, so the text shows the sequence of changes and not the
    // order of members in the record. Each name is followed by a space, which is why the expected
    // text ends in one.
    for (PdDataTraitReference const& trait : changed) {
        order += std::string(PdFindCoreDataMember(core, trait.Trait())->name) + " ";
    }
    // Staple leads because the new value is entered before the rows act. A row that is moved, or a
    // member entered twice, changes this text.
    EXPECT_EQ(order,
              "Staple Layout Punch Fold RingBinding NTo1 PerfectBindMode OutputBin Crease Slit "
              "OffsetCopies ");
}
