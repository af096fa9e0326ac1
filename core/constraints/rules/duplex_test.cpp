#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/remedy_test_support.h"
#include "core/model/testing/case_value.h"
#include "core/model/testing/value_text.h"

namespace {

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
    PdDuplex_e duplex;
    PdFaceUp_e faceUp;
    PdStaple_e staple = PdStaple_e::kNone;
    PdPunch_e punch = PdPunch_e::kNone;
    PdMediaWeightAuto_e weight = PdMediaWeightAuto_e::kNoSet;
    std::optional<PdCaseValue> fallback{};
};

std::vector<Group> Groups() {
    std::vector<Group> groups = {
        {"1 duplex", PdPaperSizeConstraintDuplex, PdDuplex_e::kTrue, PdFaceUp_e::kTrue},
        {"2 duplex face-up", PdPaperSizeConstraintDuplexFaceUp, PdDuplex_e::kTrue,
         PdFaceUp_e::kTrue, PdStaple_e::kNone, PdPunch_e::kNone, PdMediaWeightAuto_e::kNoSet,
         PdV<DtFaceUp>(PdFaceUp_e::kFalse)},
        {"3 duplex face-down", PdPaperSizeConstraintDuplexFaceDown, PdDuplex_e::kTrue,
         PdFaceUp_e::kFalse, PdStaple_e::kNone, PdPunch_e::kNone, PdMediaWeightAuto_e::kNoSet,
         PdV<DtFaceUp>(PdFaceUp_e::kTrue)},
        {"4 simplex face-down", PdPaperSizeConstraintSimplexFaceDown, PdDuplex_e::kFalse,
         PdFaceUp_e::kFalse, PdStaple_e::kNone, PdPunch_e::kNone, PdMediaWeightAuto_e::kNoSet,
         PdV<DtFaceUp>(PdFaceUp_e::kTrue)},
        {"5 duplex face-down mid-heavy", PdPaperSizeConstraintDuplexFaceDownMidHeavy,
         PdDuplex_e::kTrue, PdFaceUp_e::kFalse, PdStaple_e::kNone, PdPunch_e::kNone,
         PdMediaWeightAuto_e::kThick5, PdV<DtFaceUp>(PdFaceUp_e::kTrue)},
        {"6 duplex face-up Thick9", PdPaperSizeConstraintDuplexFaceUpThick9, PdDuplex_e::kTrue,
         PdFaceUp_e::kTrue, PdStaple_e::kNone, PdPunch_e::kNone, PdMediaWeightAuto_e::kThick9,
         PdV<DtFaceUp>(PdFaceUp_e::kFalse)},
        {"7 duplex face-down Thick9", PdPaperSizeConstraintDuplexFaceDownThick9, PdDuplex_e::kTrue,
         PdFaceUp_e::kFalse, PdStaple_e::kNone, PdPunch_e::kNone, PdMediaWeightAuto_e::kThick9,
         PdV<DtFaceUp>(PdFaceUp_e::kTrue)},
        {"8 simplex face-down Thick9", PdPaperSizeConstraintSimplexFaceDownThick9,
         PdDuplex_e::kFalse, PdFaceUp_e::kFalse, PdStaple_e::kNone, PdPunch_e::kNone,
         PdMediaWeightAuto_e::kThick9, PdV<DtFaceUp>(PdFaceUp_e::kTrue)},
    };
    for (PdDuplex_e const duplex : {PdDuplex_e::kFalse, PdDuplex_e::kTrue}) {
        for (PdStaple_e const s :
             {PdStaple_e::k1Staple, PdStaple_e::k1StapleLeft, PdStaple_e::k1StapleRight,
              PdStaple_e::k2Staples, PdStaple_e::k2StaplesNarrow, PdStaple_e::k2StaplesNormal,
              PdStaple_e::k2StaplesWide}) {
            groups.push_back({"staple " + PdEnumText(s) + " duplex " + PdEnumText(duplex),
                              duplex == PdDuplex_e::kTrue ? PdPaperSizeConstraintStapleDuplex
                                                          : PdPaperSizeConstraintStapleSimplex,
                              duplex, PdFaceUp_e::kTrue, s, PdPunch_e::kNone,
                              PdMediaWeightAuto_e::kNoSet, PdV<DtStaple>(PdStaple_e::kNone)});
        }
    }
    groups.push_back({"23 simplex two holes", PdPaperSizeConstraintPunch2HolesSimplex,
                      PdDuplex_e::kFalse, PdFaceUp_e::kTrue, PdStaple_e::kNone, PdPunch_e::k2Holes,
                      PdMediaWeightAuto_e::kNoSet, PdV<DtPunch>(PdPunch_e::kNone)});
    groups.push_back({"24 duplex two holes", PdPaperSizeConstraintPunch2HolesDuplex,
                      PdDuplex_e::kTrue, PdFaceUp_e::kTrue, PdStaple_e::kNone, PdPunch_e::k2Holes,
                      PdMediaWeightAuto_e::kNoSet, PdV<DtPunch>(PdPunch_e::kNone)});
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
        PdCheckRemedyGroup<DtDuplex>({group.name, group.kind, start, group.fallback}, group.duplex);
    }
}

// The mid-heavy group reads the weight of the tray in use before it runs, the "Thick9" groups
// read it once more before theirs; the automatic weight only counts with the automatic tray.
TEST_F(DuplexRule, HeavyPaperGroupsReadTheWeightOfTheTrayInUse) {
    struct Case {
        char const* name;
        PdInputSlot_e slot;
        PdMediaWeightAuto_e autoWeight;
        PdMediaWeightTray2_e tray2Weight;
        PdPaperSizeConstraint_e kind;
        bool bActs;
    };
    Case const cases[] = {
        {"Thick7 is mid-heavy", PdInputSlot_e::kAuto, PdMediaWeightAuto_e::kThick7,
         PdMediaWeightTray2_e::kNoSet, PdPaperSizeConstraintDuplexFaceDownMidHeavy, true},
        {"Thick9 is mid-heavy too", PdInputSlot_e::kAuto, PdMediaWeightAuto_e::kThick9,
         PdMediaWeightTray2_e::kNoSet, PdPaperSizeConstraintDuplexFaceDownMidHeavy, true},
        {"Thick4 is not", PdInputSlot_e::kAuto, PdMediaWeightAuto_e::kThick4,
         PdMediaWeightTray2_e::kNoSet, PdPaperSizeConstraintDuplexFaceDownMidHeavy, false},
        {"Thick8 is not Thick9", PdInputSlot_e::kAuto, PdMediaWeightAuto_e::kThick8,
         PdMediaWeightTray2_e::kNoSet, PdPaperSizeConstraintDuplexFaceDownThick9, false},
        {"tray 2 holds Thick9", PdInputSlot_e::kTray2, PdMediaWeightAuto_e::kNoSet,
         PdMediaWeightTray2_e::kThick9, PdPaperSizeConstraintDuplexFaceDownThick9, true},
        {"tray 2 holds Thick5", PdInputSlot_e::kTray2, PdMediaWeightAuto_e::kThick9,
         PdMediaWeightTray2_e::kThick5, PdPaperSizeConstraintDuplexFaceDownMidHeavy, true},
        {"automatic Thick9 while tray 2 is used", PdInputSlot_e::kTray2,
         PdMediaWeightAuto_e::kThick9, PdMediaWeightTray2_e::kNormal,
         PdPaperSizeConstraintDuplexFaceDownThick9, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdPaperSizeCatalogueOverride const forbid(c.kind, PdForbiddenFor(PdRemedyStep::Fallback));
        PdCoreData const start = PdA4Job()
                                     .Set<DtDuplex>(PdDuplex_e::kFalse)
                                     .Set<DtInputSlot>(c.slot)
                                     .Set<DtMediaWeightAuto>(c.autoWeight)
                                     .Set<DtMediaWeightTray2>(c.tray2Weight)
                                     .Build();
        PdValues expected = {PdV<DtDuplex>(PdDuplex_e::kTrue)};
        if (c.bActs) expected.push_back(PdV<DtFaceUp>(PdFaceUp_e::kTrue));
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after = PdRunOnPath<DtDuplex>(path, start, PdDuplex_e::kTrue);
            EXPECT_EQ(PdDescribeDifferences(PdWith(start, expected), after), "");
        }
    }
}

// Face-up in group 2 forbids A4, face-down (group 3) allows it: the output order turns, the
// target step of group 2 no longer runs, and group 3 finds the size allowed.
TEST_F(DuplexRule, AFallbackThatEndsItsGroupLeavesTheTargetSize) {
    PdPaperSizeCatalogueOverride const forbid(PdPaperSizeConstraintDuplexFaceUp,
                                              PdForbiddenFor(PdRemedyStep::Fallback));
    PdCoreData const start = PdA4Job().Set<DtFaceUp>(PdFaceUp_e::kTrue).Build();
    for (PdRulePath const path : kRulePaths) {
        PdCoreData const after = PdRunOnPath<DtDuplex>(path, start, PdDuplex_e::kTrue);
        EXPECT_EQ(PdDescribeDifferences(start, after), "Duplex FaceUp");
        EXPECT_EQ(after.Member<DtFaceUp>().Enum(), PdFaceUp_e::kFalse);
        EXPECT_EQ(after.Member<DtTargetPaperSize>().Enum(), PdTargetPaperSize_e::kAuto);
    }
}

TEST_F(DuplexRule, DirectRulesSwitchOffWhatTheSidesExclude) {
    struct Case {
        char const* name;
        PdDuplex_e value;
        PdValues start, expected;
    };
    Case const cases[] = {
        {"off: booklet",
         PdDuplex_e::kFalse,
         {PdV<DtLayout>(PdLayout_e::kBooklet)},
         {PdV<DtLayout>(PdLayout_e::kNone)}},
        {"off: adhesive binding",
         PdDuplex_e::kFalse,
         {PdV<DtLayout>(PdLayout_e::kAdhBinding)},
         {PdV<DtLayout>(PdLayout_e::kNone)}},
        {"off: image shift of both sides, chapters, cut marks on the front only",
         PdDuplex_e::kFalse,
         {PdV<DtImageShiftType>(PdImageShiftType_e::kSeparateFrontBack),
          PdV<DtChapterMode>(PdChapterMode_e::kTrue),
          PdV<DtCutMarkDuplex>(PdCutMarkDuplex_e::kOnlyFront)},
         {PdV<DtImageShiftType>(PdImageShiftType_e::kAllEqual),
          PdV<DtChapterMode>(PdChapterMode_e::kFalse),
          PdV<DtCutMarkDuplex>(PdCutMarkDuplex_e::kBothSides)}},
        {"off keeps separation and poster",
         PdDuplex_e::kFalse,
         {PdV<DtSeparation>(PdSeparation_e::kTrue), PdV<DtPosterPrint>(PdPosterPrint_e::kDivided)},
         {}},
        {"on: separation",
         PdDuplex_e::kTrue,
         {PdV<DtSeparation>(PdSeparation_e::kTrue)},
         {PdV<DtSeparation>(PdSeparation_e::kFalse)}},
        {"on: poster central",
         PdDuplex_e::kTrue,
         {PdV<DtPosterPrint>(PdPosterPrint_e::kCentral)},
         {PdV<DtPosterPrint>(PdPosterPrint_e::kOff)}},
        {"on: poster central divided",
         PdDuplex_e::kTrue,
         {PdV<DtPosterPrint>(PdPosterPrint_e::kCentralDivided)},
         {PdV<DtPosterPrint>(PdPosterPrint_e::kOff)}},
        {"on keeps booklet, image shift, chapters, cut marks",
         PdDuplex_e::kTrue,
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
                       .Set<DtDuplex>(c.value == PdDuplex_e::kTrue ? PdDuplex_e::kFalse
                                                                   : PdDuplex_e::kTrue)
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
    PdMediaCatalogueOverride const noThick9(
        PdMediaDataConstraintDuplex,
        {PdForbiddenMedium(kNoMediaType, PdMediaWeightAuto_e::kThick9)});
    struct Case {
        char const* name;
        PdMediaWeightAuto_e autoWeight;
        std::vector<PdCoreDataMember const*> beingSet;
        PdValues expected;
    };
    Case const cases[] = {
        {"switched on by the user: automatic tray, weight wish dropped",
         PdMediaWeightAuto_e::kThick9,
         {},
         {PdV<DtDuplex>(PdDuplex_e::kTrue), PdV<DtInputSlot>(PdInputSlot_e::kAuto),
          PdV<DtMediaWeightAuto>(PdMediaWeightAuto_e::kNoSet)}},
        {"automatic media allowed: only the tray moves",
         PdMediaWeightAuto_e::kThick8,
         {},
         {PdV<DtDuplex>(PdDuplex_e::kTrue), PdV<DtInputSlot>(PdInputSlot_e::kAuto)}},
        // The nested run for "off" cancels the booklet: it is a whole run of the rule.
        {"tray being chosen: duplex ends off",
         PdMediaWeightAuto_e::kThick9,
         {&PdGetCoreDataMember<DtInputSlot>()},
         {PdV<DtLayout>(PdLayout_e::kNone)}},
        {"tray media being set: duplex ends off",
         PdMediaWeightAuto_e::kThick9,
         {&PdGetCoreDataMember<DtMediaWeightTray1>()},
         {PdV<DtLayout>(PdLayout_e::kNone)}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCoreData const start = PdA4Job()
                                     .Set<DtLayout>(PdLayout_e::kBooklet)
                                     .Set<DtInputSlot>(PdInputSlot_e::kTray1)
                                     .Set<DtMediaWeightTray1>(PdValueOfNumber<DtMediaWeightTray1>(
                                         PdNumberOf(PdMediaWeightAuto_e::kThick9)))
                                     .Set<DtMediaWeightAuto>(c.autoWeight)
                                     .Build();
        PdRuleRunInputs inputs;
        inputs.beingSet = c.beingSet;
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after = PdRunOnPath<DtDuplex>(path, start, PdDuplex_e::kTrue, inputs);
            EXPECT_EQ(PdDescribeDifferences(PdWith(start, c.expected), after), "");
        }
    }
}

}  // namespace
