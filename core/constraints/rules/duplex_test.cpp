#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/remedy_test_support.h"
#include "core/constraints/testing/case_number.h"

namespace {

using Duplex = PdDuplex_e;
using FaceUp = PdFaceUp_e;
using Weight = PdMediaWeightAuto_e;

// The kinds the duplex rule consults, and the duplex media list.
std::vector<PdPaperSizeConstraint_e> const kDuplexKinds = {
    PdPaperSizeConstraintDuplex,
    PdPaperSizeConstraintDuplexFaceUp,
    PdPaperSizeConstraintDuplexFaceUpThick9,
    PdPaperSizeConstraintDuplexFaceDown,
    PdPaperSizeConstraintDuplexFaceDownMidHeavy,
    PdPaperSizeConstraintDuplexFaceDownThick9,
    PdPaperSizeConstraintSimplexFaceDown,
    PdPaperSizeConstraintSimplexFaceDownThick9,
    PdPaperSizeConstraintStapleDuplex,
    PdPaperSizeConstraintStapleSimplex,
    PdPaperSizeConstraintPunch2HolesSimplex,
    PdPaperSizeConstraintPunch2HolesDuplex};

class DuplexRule : public ::testing::Test {
protected:
    PdHoldOtherRuleBodies<DtDuplex> const m_hold;
    PdAllowEverySize const m_sizes{kDuplexKinds};
    PdMediaCatalogueOverride const m_media{PdMediaDataConstraintDuplex, {}};
};

struct Group {
    std::string name;
    PdPaperSizeConstraint_e kind;
    Duplex duplex;
    FaceUp faceUp;
    PdStaple_e staple = PdStaple_e::kNone;
    PdPunch_e punch = PdPunch_e::kNone;
    Weight weight = Weight::kNoSet;
    PdCoreDataMember const* fallback = nullptr;
    PdCaseNumber fallbackTo = 0;
};

std::vector<Group> Groups() {
    PdCoreDataMember const* const faceUp = &PdGetCoreDataMember<DtFaceUp>();
    std::vector<Group> groups = {
        {"1 duplex", PdPaperSizeConstraintDuplex, Duplex::kTrue, FaceUp::kTrue},
        {"2 duplex face-up", PdPaperSizeConstraintDuplexFaceUp, Duplex::kTrue, FaceUp::kTrue,
         PdStaple_e::kNone, PdPunch_e::kNone, Weight::kNoSet, faceUp, FaceUp::kFalse},
        {"3 duplex face-down", PdPaperSizeConstraintDuplexFaceDown, Duplex::kTrue, FaceUp::kFalse,
         PdStaple_e::kNone, PdPunch_e::kNone, Weight::kNoSet, faceUp, FaceUp::kTrue},
        {"4 simplex face-down", PdPaperSizeConstraintSimplexFaceDown, Duplex::kFalse,
         FaceUp::kFalse, PdStaple_e::kNone, PdPunch_e::kNone, Weight::kNoSet, faceUp,
         FaceUp::kTrue},
        {"5 duplex face-down mid-heavy", PdPaperSizeConstraintDuplexFaceDownMidHeavy, Duplex::kTrue,
         FaceUp::kFalse, PdStaple_e::kNone, PdPunch_e::kNone, Weight::kThick5, faceUp,
         FaceUp::kTrue},
        {"6 duplex face-up Thick9", PdPaperSizeConstraintDuplexFaceUpThick9, Duplex::kTrue,
         FaceUp::kTrue, PdStaple_e::kNone, PdPunch_e::kNone, Weight::kThick9, faceUp,
         FaceUp::kFalse},
        {"7 duplex face-down Thick9", PdPaperSizeConstraintDuplexFaceDownThick9, Duplex::kTrue,
         FaceUp::kFalse, PdStaple_e::kNone, PdPunch_e::kNone, Weight::kThick9, faceUp,
         FaceUp::kTrue},
        {"8 simplex face-down Thick9", PdPaperSizeConstraintSimplexFaceDownThick9, Duplex::kFalse,
         FaceUp::kFalse, PdStaple_e::kNone, PdPunch_e::kNone, Weight::kThick9, faceUp,
         FaceUp::kTrue},
    };
    PdCoreDataMember const* const staple = &PdGetCoreDataMember<DtStaple>();
    for (Duplex const duplex : {Duplex::kFalse, Duplex::kTrue}) {
        for (PdStaple_e const s :
             {PdStaple_e::k1Staple, PdStaple_e::k1StapleLeft, PdStaple_e::k1StapleRight,
              PdStaple_e::k2Staples, PdStaple_e::k2StaplesNarrow, PdStaple_e::k2StaplesNormal,
              PdStaple_e::k2StaplesWide}) {
            groups.push_back({"staple " + std::to_string(PdNumberOf(s)) + " duplex " +
                                  std::to_string(PdNumberOf(duplex)),
                              duplex == Duplex::kTrue ? PdPaperSizeConstraintStapleDuplex
                                                      : PdPaperSizeConstraintStapleSimplex,
                              duplex, FaceUp::kTrue, s, PdPunch_e::kNone, Weight::kNoSet, staple,
                              PdStaple_e::kNone});
        }
    }
    PdCoreDataMember const* const punch = &PdGetCoreDataMember<DtPunch>();
    groups.push_back({"23 simplex two holes", PdPaperSizeConstraintPunch2HolesSimplex,
                      Duplex::kFalse, FaceUp::kTrue, PdStaple_e::kNone, PdPunch_e::k2Holes,
                      Weight::kNoSet, punch, PdPunch_e::kNone});
    groups.push_back({"24 duplex two holes", PdPaperSizeConstraintPunch2HolesDuplex, Duplex::kTrue,
                      FaceUp::kTrue, PdStaple_e::kNone, PdPunch_e::k2Holes, Weight::kNoSet, punch,
                      PdPunch_e::kNone});
    return groups;
}

// Each group alone: only its kind forbids A4; the duplex value is set again to what it holds.
TEST_F(DuplexRule, EachRemedyGroupRepairsWithTheStepThatHelps) {
    for (Group const& group : Groups()) {
        PdCoreData const start = PdA4Job()
                                     .Set<DtDuplex>(group.duplex)
                                     .Set<DtFaceUp>(group.faceUp)
                                     .Set<DtStaple>(group.staple)
                                     .Set<DtPunch>(group.punch)
                                     .Set<DtMediaWeightAuto>(group.weight)
                                     .Build();
        PdCheckRemedyGroup<DtDuplex>(
            {group.name, group.kind, start, group.fallback, group.fallbackTo}, group.duplex);
    }
}

// The mid-heavy group reads the weight of the tray in use before it runs, the "Thick9" groups
// read it once more before theirs; the automatic weight only counts with the automatic tray.
TEST_F(DuplexRule, HeavyPaperGroupsReadTheWeightOfTheTrayInUse) {
    struct Case {
        char const* name;
        PdInputSlot_e slot;
        Weight autoWeight, tray2Weight;
        PdPaperSizeConstraint_e kind;
        bool bActs;
    };
    Case const cases[] = {
        {"Thick7 is mid-heavy", PdInputSlot_e::kAuto, Weight::kThick7, Weight::kNoSet,
         PdPaperSizeConstraintDuplexFaceDownMidHeavy, true},
        {"Thick9 is mid-heavy too", PdInputSlot_e::kAuto, Weight::kThick9, Weight::kNoSet,
         PdPaperSizeConstraintDuplexFaceDownMidHeavy, true},
        {"Thick4 is not", PdInputSlot_e::kAuto, Weight::kThick4, Weight::kNoSet,
         PdPaperSizeConstraintDuplexFaceDownMidHeavy, false},
        {"Thick8 is not Thick9", PdInputSlot_e::kAuto, Weight::kThick8, Weight::kNoSet,
         PdPaperSizeConstraintDuplexFaceDownThick9, false},
        {"tray 2 holds Thick9", PdInputSlot_e::kTray2, Weight::kNoSet, Weight::kThick9,
         PdPaperSizeConstraintDuplexFaceDownThick9, true},
        {"tray 2 holds Thick5", PdInputSlot_e::kTray2, Weight::kThick9, Weight::kThick5,
         PdPaperSizeConstraintDuplexFaceDownMidHeavy, true},
        {"automatic Thick9 while tray 2 is used", PdInputSlot_e::kTray2, Weight::kThick9,
         Weight::kNormal, PdPaperSizeConstraintDuplexFaceDownThick9, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdPaperSizeCatalogueOverride const forbid(c.kind, PdForbiddenFor(PdRemedyStep::Fallback));
        PdCoreData const start =
            PdA4Job()
                .Set<DtDuplex>(Duplex::kFalse)
                .Set<DtInputSlot>(c.slot)
                .Set<DtMediaWeightAuto>(c.autoWeight)
                .Set<DtMediaWeightTray2>(PdValueOfNumber<DtMediaWeightTray2>(c.tray2Weight))
                .Build();
        PdValues expected = {PdV<DtDuplex>(Duplex::kTrue)};
        if (c.bActs) expected.push_back(PdV<DtFaceUp>(FaceUp::kTrue));
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after = PdRunOnPath<DtDuplex>(path, start, Duplex::kTrue);
            EXPECT_EQ(PdDescribeDifferences(PdWith(start, expected), after), "");
        }
    }
}

// Face-up in group 2 forbids A4, face-down (group 3) allows it: the output order turns, the
// target step of group 2 no longer runs, and group 3 finds the size allowed.
TEST_F(DuplexRule, AFallbackThatEndsItsGroupLeavesTheTargetSize) {
    PdPaperSizeCatalogueOverride const forbid(PdPaperSizeConstraintDuplexFaceUp,
                                              PdForbiddenFor(PdRemedyStep::Fallback));
    PdCoreData const start = PdA4Job().Set<DtFaceUp>(FaceUp::kTrue).Build();
    for (PdRulePath const path : kRulePaths) {
        PdCoreData const after = PdRunOnPath<DtDuplex>(path, start, Duplex::kTrue);
        EXPECT_EQ(PdDescribeDifferences(start, after), "Duplex FaceUp");
        EXPECT_EQ(after.Member<DtFaceUp>().Enum(), FaceUp::kFalse);
        EXPECT_EQ(after.Member<DtTargetPaperSize>().Enum(), PdTargetPaperSize_e::kAuto);
    }
}

TEST_F(DuplexRule, DirectRulesSwitchOffWhatTheSidesExclude) {
    struct Case {
        char const* name;
        Duplex value;
        PdValues start, expected;
    };
    Case const cases[] = {
        {"off: booklet",
         Duplex::kFalse,
         {PdV<DtLayout>(PdLayout_e::kBooklet)},
         {PdV<DtLayout>(PdLayout_e::kNone)}},
        {"off: adhesive binding",
         Duplex::kFalse,
         {PdV<DtLayout>(PdLayout_e::kAdhBinding)},
         {PdV<DtLayout>(PdLayout_e::kNone)}},
        {"off: image shift of both sides, chapters, cut marks on the front only",
         Duplex::kFalse,
         {PdV<DtImageShiftType>(PdImageShiftType_e::kSeparateFrontBack),
          PdV<DtChapterMode>(PdChapterMode_e::kTrue),
          PdV<DtCutMarkDuplex>(PdCutMarkDuplex_e::kOnlyFront)},
         {PdV<DtImageShiftType>(PdImageShiftType_e::kAllEqual),
          PdV<DtChapterMode>(PdChapterMode_e::kFalse),
          PdV<DtCutMarkDuplex>(PdCutMarkDuplex_e::kBothSides)}},
        {"off keeps separation and poster",
         Duplex::kFalse,
         {PdV<DtSeparation>(PdSeparation_e::kTrue), PdV<DtPosterPrint>(PdPosterPrint_e::kDivided)},
         {}},
        {"on: separation",
         Duplex::kTrue,
         {PdV<DtSeparation>(PdSeparation_e::kTrue)},
         {PdV<DtSeparation>(PdSeparation_e::kFalse)}},
        {"on: poster central",
         Duplex::kTrue,
         {PdV<DtPosterPrint>(PdPosterPrint_e::kCentral)},
         {PdV<DtPosterPrint>(PdPosterPrint_e::kOff)}},
        {"on: poster central divided",
         Duplex::kTrue,
         {PdV<DtPosterPrint>(PdPosterPrint_e::kCentralDivided)},
         {PdV<DtPosterPrint>(PdPosterPrint_e::kOff)}},
        {"on keeps booklet, image shift, chapters, cut marks",
         Duplex::kTrue,
         {PdV<DtLayout>(PdLayout_e::kBooklet),
          PdV<DtImageShiftType>(PdImageShiftType_e::kSeparateFrontBack),
          PdV<DtChapterMode>(PdChapterMode_e::kTrue),
          PdV<DtCutMarkDuplex>(PdCutMarkDuplex_e::kOnlyFront)},
         {}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCoreData const start =
            PdWith(PdA4Job()
                       .Set<DtDuplex>(c.value == Duplex::kTrue ? Duplex::kFalse : Duplex::kTrue)
                       .Build(),
                   c.start);
        PdValues expected = c.expected;
        expected.push_back(PdV<DtDuplex>(c.value));
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after = PdRunOnPath<DtDuplex>(path, start, c.value);
            EXPECT_EQ(PdDescribeDifferences(PdWith(start, expected), after), "");
        }
    }
}

// "Thick9" paper in tray 1 may not go through the duplex unit. The automatic wish for it is
// dropped when the automatic media are forbidden too.
TEST_F(DuplexRule, MediaTheDuplexUnitCannotTakeGiveWay) {
    PdMediaCatalogueOverride const noThick9(PdMediaDataConstraintDuplex,
                                            {PdForbiddenMedium(kNoMediaType, Weight::kThick9)});
    struct Case {
        char const* name;
        Weight autoWeight;
        std::vector<PdCoreDataMember const*> beingSet;
        PdValues expected;
    };
    Case const cases[] = {
        {"switched on by the user: automatic tray, weight wish dropped",
         Weight::kThick9,
         {},
         {PdV<DtDuplex>(Duplex::kTrue), PdV<DtInputSlot>(PdInputSlot_e::kAuto),
          PdV<DtMediaWeightAuto>(Weight::kNoSet)}},
        {"automatic media allowed: only the tray moves",
         Weight::kThick8,
         {},
         {PdV<DtDuplex>(Duplex::kTrue), PdV<DtInputSlot>(PdInputSlot_e::kAuto)}},
        // The nested run for "off" cancels the booklet: it is a whole run of the rule.
        {"tray being chosen: duplex ends off",
         Weight::kThick9,
         {&PdGetCoreDataMember<DtInputSlot>()},
         {PdV<DtLayout>(PdLayout_e::kNone)}},
        {"tray media being set: duplex ends off",
         Weight::kThick9,
         {&PdGetCoreDataMember<DtMediaWeightTray1>()},
         {PdV<DtLayout>(PdLayout_e::kNone)}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCoreData const start = PdA4Job()
                                     .Set<DtLayout>(PdLayout_e::kBooklet)
                                     .Set<DtInputSlot>(PdInputSlot_e::kTray1)
                                     .Set<DtMediaWeightTray1>(PdValueOfNumber<DtMediaWeightTray1>(
                                         PdNumberOf(Weight::kThick9)))
                                     .Set<DtMediaWeightAuto>(c.autoWeight)
                                     .Build();
        PdRuleRunInputs inputs;
        inputs.beingSet = c.beingSet;
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after = PdRunOnPath<DtDuplex>(path, start, Duplex::kTrue, inputs);
            EXPECT_EQ(PdDescribeDifferences(PdWith(start, c.expected), after), "");
        }
    }
}

}  // namespace
