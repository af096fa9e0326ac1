#include <gtest/gtest.h>

#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/remedy_test_support.h"

namespace {

std::vector<PdPaperSizeConstraint_e> const kOutputKinds = {
    PdPaperSizeConstraintDuplexFaceUp,         PdPaperSizeConstraintDuplexFaceUpThick9,
    PdPaperSizeConstraintDuplexFaceDown,       PdPaperSizeConstraintDuplexFaceDownMidHeavy,
    PdPaperSizeConstraintDuplexFaceDownThick9, PdPaperSizeConstraintSimplexFaceDown,
    PdPaperSizeConstraintSimplexFaceDownThick9};

class FaceUpRule : public ::testing::Test {
protected:
    PdHoldOtherRuleBodies<DtFaceUp> const m_hold;
    PdAllowEverySize const m_sizes{kOutputKinds};
    PdMediaCatalogueOverride const m_media{PdMediaDataConstraintFaceDown, {}};
};

// No crease: the crease, N-to-1 and face-up check leaves these records alone.
PdCoreDataBuilder FaceUpJob() {
    return PdA4Job().Set<DtCrease>(PdCrease_e::kOff).Set<DtCreaseSide>(PdCreaseSide_e::kFront);
}

TEST_F(FaceUpRule, DirectRulesFollowTheOutputOrder) {
    struct Case {
        char const* name;
        PdFaceUp_e value;
        PdValues start, expected;
    };
    Case const cases[] = {
        {"face-up: booklet off in page order",
         PdFaceUp_e::kTrue,
         {PdV<DtLayout>(PdLayout_e::kBooklet), PdV<DtNTo1>(PdNTo1_e::kFalse)},
         {PdV<DtLayout>(PdLayout_e::kNone)}},
        {"face-up: booklet stays in reverse order",
         PdFaceUp_e::kTrue,
         {PdV<DtLayout>(PdLayout_e::kBooklet), PdV<DtNTo1>(PdNTo1_e::kTrue)},
         {}},
        {"face-up: adhesive binding off",
         PdFaceUp_e::kTrue,
         {PdV<DtLayout>(PdLayout_e::kAdhBinding), PdV<DtNTo1>(PdNTo1_e::kFalse)},
         {PdV<DtLayout>(PdLayout_e::kNone)}},
        {"face-up: GBC streampunch off",
         PdFaceUp_e::kTrue,
         {PdV<DtPunch>(PdPunch_e::kGBCStreampunch)},
         {PdV<DtPunch>(PdPunch_e::kNone)}},
        {"face-up: two holes off",
         PdFaceUp_e::kTrue,
         {PdV<DtPunch>(PdPunch_e::k2Holes)},
         {PdV<DtPunch>(PdPunch_e::kNone)}},
        {"face-down: letter fold outside",
         PdFaceUp_e::kFalse,
         {PdV<DtFold>(PdFold_e::kLetterFold), PdV<DtFoldDirection>(PdFoldDirection_e::kInside)},
         {PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)}},
        {"face-up: multi centre fold inside",
         PdFaceUp_e::kTrue,
         {PdV<DtFold>(PdFold_e::kMultiCenterFold),
          PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)},
         {PdV<DtFoldDirection>(PdFoldDirection_e::kInside)}},
        {"face-down: Z-fold keeps its direction",
         PdFaceUp_e::kFalse,
         {PdV<DtFold>(PdFold_e::kZFold), PdV<DtFoldDirection>(PdFoldDirection_e::kInside)},
         {}},
        {"face-up: Z-fold off, direction left",
         PdFaceUp_e::kTrue,
         {PdV<DtFold>(PdFold_e::kZFold), PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)},
         {PdV<DtFold>(PdFold_e::kNone)}},
        {"face-up: chapters, perfect binding and ring binding off",
         PdFaceUp_e::kTrue,
         {PdV<DtChapterMode>(PdChapterMode_e::kTrue),
          PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k3In1),
          PdV<DtRingBinding>(PdRingBinding_e::kTrue)},
         {PdV<DtChapterMode>(PdChapterMode_e::kFalse),
          PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone),
          PdV<DtRingBinding>(PdRingBinding_e::kFalse)}},
        {"face-down keeps them",
         PdFaceUp_e::kFalse,
         {PdV<DtChapterMode>(PdChapterMode_e::kTrue), PdV<DtPunch>(PdPunch_e::k4Holes),
          PdV<DtRingBinding>(PdRingBinding_e::kTrue), PdV<DtLayout>(PdLayout_e::kBooklet)},
         {}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCoreData const start =
            PdWith(FaceUpJob()
                       .Set<DtFaceUp>(c.value == PdFaceUp_e::kTrue ? PdFaceUp_e::kFalse
                                                                   : PdFaceUp_e::kTrue)
                       .Build(),
                   c.start);
        PdValues expected = c.expected;
        expected.push_back(PdV<DtFaceUp>(c.value));
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after = PdRunOnPath<DtFaceUp>(path, start, c.value);
            EXPECT_EQ(PdDescribeDifferences(PdWith(start, expected), after), "");
        }
    }
}

// Each group alone; duplex turns the other way as the fallback. Setting the value the record
// holds runs every step.
TEST_F(FaceUpRule, EachRemedyGroupRepairsWithTheStepThatHelps) {
    struct RemedyGroup {
        char const* name;
        PdPaperSizeConstraint_e kind;
        PdFaceUp_e faceUp;
        PdDuplex_e duplex;
        PdMediaWeightAuto_e weight;
    };
    RemedyGroup const groups[] = {
        {"1 face-up duplex", PdPaperSizeConstraintDuplexFaceUp, PdFaceUp_e::kTrue,
         PdDuplex_e::kTrue, PdMediaWeightAuto_e::kNoSet},
        {"2 face-down duplex", PdPaperSizeConstraintDuplexFaceDown, PdFaceUp_e::kFalse,
         PdDuplex_e::kTrue, PdMediaWeightAuto_e::kNoSet},
        {"3 face-down simplex", PdPaperSizeConstraintSimplexFaceDown, PdFaceUp_e::kFalse,
         PdDuplex_e::kFalse, PdMediaWeightAuto_e::kNoSet},
        {"4 face-down duplex mid-heavy", PdPaperSizeConstraintDuplexFaceDownMidHeavy,
         PdFaceUp_e::kFalse, PdDuplex_e::kTrue, PdMediaWeightAuto_e::kThick6},
        {"5 face-up duplex Thick9", PdPaperSizeConstraintDuplexFaceUpThick9, PdFaceUp_e::kTrue,
         PdDuplex_e::kTrue, PdMediaWeightAuto_e::kThick9},
        {"6 face-down duplex Thick9", PdPaperSizeConstraintDuplexFaceDownThick9, PdFaceUp_e::kFalse,
         PdDuplex_e::kTrue, PdMediaWeightAuto_e::kThick9},
        {"7 face-down simplex Thick9", PdPaperSizeConstraintSimplexFaceDownThick9,
         PdFaceUp_e::kFalse, PdDuplex_e::kFalse, PdMediaWeightAuto_e::kThick9},
    };
    for (RemedyGroup const& group : groups) {
        PdCoreData const start = FaceUpJob()
                                     .Set<DtFaceUp>(group.faceUp)
                                     .Set<DtDuplex>(group.duplex)
                                     .Set<DtMediaWeightAuto>(group.weight)
                                     .Build();
        PdCheckRemedyGroup<DtFaceUp>(
            {group.name, group.kind, start,
             PdV<DtDuplex>(group.duplex == PdDuplex_e::kTrue ? PdDuplex_e::kFalse
                                                             : PdDuplex_e::kTrue)},
            group.faceUp);
    }
}

// Envelopes in tray 1 may not leave face down.
TEST_F(FaceUpRule, EnvelopesGiveWay) {
    PdMediaCatalogueOverride const noEnvelopes(PdMediaDataConstraintFaceDown,
                                               {PdForbiddenMedium(PdMediaTypeAuto_e::kEnvelope)});
    struct Case {
        char const* name;
        PdMediaTypeAuto_e autoType;
        std::vector<PdCoreDataMember const*> beingSet;
        PdValues expected;
    };
    Case const cases[] = {
        {"face-down chosen by the user: automatic tray, envelope wish dropped",
         PdMediaTypeAuto_e::kEnvelope,
         {},
         {PdV<DtFaceUp>(PdFaceUp_e::kFalse), PdV<DtInputSlot>(PdInputSlot_e::kAuto),
          PdV<DtMediaTypeAuto>(PdMediaTypeAuto_e::kNoSet)}},
        {"automatic media allowed: only the tray moves",
         PdMediaTypeAuto_e::kPlain,
         {},
         {PdV<DtFaceUp>(PdFaceUp_e::kFalse), PdV<DtInputSlot>(PdInputSlot_e::kAuto)}},
        // The nested run for face-up cancels the punch: it is a whole run of the rule.
        {"tray being chosen: face-up",
         PdMediaTypeAuto_e::kEnvelope,
         {&PdGetCoreDataMember<DtInputSlot>()},
         {PdV<DtPunch>(PdPunch_e::kNone)}},
        {"tray media being set: face-up",
         PdMediaTypeAuto_e::kEnvelope,
         {&PdGetCoreDataMember<DtMediaTypeTray1>()},
         {PdV<DtPunch>(PdPunch_e::kNone)}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCoreData const start = FaceUpJob()
                                     .Set<DtFaceUp>(PdFaceUp_e::kTrue)
                                     .Set<DtPunch>(PdPunch_e::k2Holes)
                                     .Set<DtInputSlot>(PdInputSlot_e::kTray1)
                                     .Set<DtMediaTypeTray1>(PdValueOfNumber<DtMediaTypeTray1>(
                                         PdNumberOf(PdMediaTypeAuto_e::kEnvelope)))
                                     .Set<DtMediaTypeAuto>(c.autoType)
                                     .Build();
        PdRuleRunInputs inputs;
        inputs.beingSet = c.beingSet;
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after = PdRunOnPath<DtFaceUp>(path, start, PdFaceUp_e::kFalse, inputs);
            EXPECT_EQ(PdDescribeDifferences(PdWith(start, c.expected), after), "");
        }
    }
}

// The check runs first: a crease on the front side with face-down output in page order, reached
// from the face-up rule, turns the crease to the back and the order to reverse.
TEST_F(FaceUpRule, TheCreaseCheckRunsFirst) {
    PdCoreData const start = FaceUpJob()
                                 .Set<DtCrease>(PdCrease_e::k2Pieces)
                                 .Set<DtFaceUp>(PdFaceUp_e::kTrue)
                                 .Set<DtNTo1>(PdNTo1_e::kFalse)
                                 .Build();
    for (PdRulePath const path : kRulePaths) {
        PdCoreData const after = PdRunOnPath<DtFaceUp>(path, start, PdFaceUp_e::kFalse);
        EXPECT_EQ(PdDescribeDifferences(PdWith(start, {PdV<DtFaceUp>(PdFaceUp_e::kFalse),
                                                       PdV<DtCreaseSide>(PdCreaseSide_e::kBack),
                                                       PdV<DtNTo1>(PdNTo1_e::kTrue)}),
                                        after),
                  "");
    }
}

}  // namespace
