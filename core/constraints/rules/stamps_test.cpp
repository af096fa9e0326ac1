// The stamp rules on their own: every other rule body holds to the generic body in the unit tests;
// the chain tests run the same changes through every rule.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/switch_off_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/testing/case_value.h"

namespace {

// No stamp, no marks, no ring binding, every stamp at the upper left.
PdCoreData StampsPlain() {
    return PdCoreDataBuilder()
        .Set<DtLayout>(PdLayout_e::kNone)
        .Set<DtDateStamp>(PdDateStamp_e::kOff)
        .Set<DtSetNumberingMode>(PdSetNumberingMode_e::kOff)
        .Set<DtPageNumberingMode>(PdPageNumberingMode_e::kOff)
        .Set<DtDatePrintOnOutside>(PdDatePrintOnOutside_e::kFalse)
        .Set<DtSetNumberingPrintOnOutside>(PdSetNumberingPrintOnOutside_e::kFalse)
        .Set<DtPageNumberingPrintOnOutside>(PdPageNumberingPrintOnOutside_e::kFalse)
        .Set<DtDatePosition>(PdDatePosition_e::kTopLeft)
        .Set<DtSetNumberingPosition>(PdSetNumberingPosition_e::kTopLeft)
        .Set<DtPageNumberingPosition>(PdPageNumberingPosition_e::kTopLeft)
        .Set<DtCutMarks>(PdCutMarks_e::kOff)
        .Set<DtTrimLine>(PdTrimLine_e::kOff)
        .Set<DtRingBinding>(PdRingBinding_e::kFalse)
        .Build();
}

std::vector<PdCaseValue> const kEveryLayout =
    PdValuesFrom<DtLayout>(PdLayout_e::kNone, PdLayout_e::k8Repeat);

// One of the three stamps' settings at `number`: the tables below walk the three stamps alike.
PdCaseValue At(PdCoreDataMember const* member, PdCaseNumber number) {
    return PdCaseValue::OfWalked(*member, number);
}

// What one stamp's rules read and set.
struct StampNames {
    PdCoreDataMember const* mode;
    PdCoreDataMember const* outside;
    PdCoreDataMember const* position;
    std::vector<PdCaseNumber> ons;  // the mode's values that switch the stamp on
    PdCaseNumber outsideMode;       // the mode that print on outside switches on
};

StampNames const kDate = {&PdGetCoreDataMember<DtDateStamp>(),
                          &PdGetCoreDataMember<DtDatePrintOnOutside>(),
                          &PdGetCoreDataMember<DtDatePosition>(),
                          {PdDateStamp_e::kFrontOnly, PdDateStamp_e::kAll},
                          PdDateStamp_e::kAll};
StampNames const kSet = {
    &PdGetCoreDataMember<DtSetNumberingMode>(),
    &PdGetCoreDataMember<DtSetNumberingPrintOnOutside>(),
    &PdGetCoreDataMember<DtSetNumberingPosition>(),
    {PdSetNumberingMode_e::kStampFor1stPage, PdSetNumberingMode_e::kStampForAllPages},
    PdSetNumberingMode_e::kStampForAllPages};
StampNames const kPage = {&PdGetCoreDataMember<DtPageNumberingMode>(),
                          &PdGetCoreDataMember<DtPageNumberingPrintOnOutside>(),
                          &PdGetCoreDataMember<DtPageNumberingPosition>(),
                          {PdPageNumberingMode_e::kAllPages, PdPageNumberingMode_e::kNotFrontCover,
                           PdPageNumberingMode_e::kNotFrontBackCover},
                          PdPageNumberingMode_e::kAllPages};

// The mode's rows: the rows that an on value runs, with the layouts an on value leaves as they
// are; the off value (0) takes print on outside back. Off and the first value beyond the options
// match none of the on rows, and no on value nor that beyond value takes print on outside back.
template <typename Mode>
void CheckModeRows(StampNames const& s, std::vector<PdTakeBack> onRows,
                   std::vector<PdCaseValue> const& roomyLayouts, bool unit) {
    long long const beyond = s.ons.back() + 1;
    std::vector<PdSwitchOffCase> cases = PdTakeBackCases(onRows, s.ons, {0, beyond});
    std::vector<PdCaseNumber> keepsOutside = s.ons;
    keepsOutside.push_back(beyond);
    std::vector<PdSwitchOffCase> const outside =
        PdTakeBackCases({{{At(s.outside, 1)}, At(s.outside, 0)}}, {0}, keepsOutside);
    cases.insert(cases.end(), outside.begin(), outside.end());
    for (PdCaseNumber const on : s.ons) {
        for (PdCaseValue const& roomy : roomyLayouts) {
            cases.push_back({"room for the stamp", on, roomy, roomy});
        }
    }
    PdCheckSwitchOffs<Mode>(StampsPlain(), cases, unit);
}

std::vector<PdCaseValue> const kRoomyLayouts = PdVs<DtLayout>({
    PdLayout_e::kNone,
    PdLayout_e::kAdhBinding,
    PdLayout_e::kBooklet,
    PdLayout_e::k2in1,
    PdLayout_e::k2Repeat,
    PdLayout_e::k2RepeatReverseLeft,
    PdLayout_e::k2RepeatReverseBottom,
});

PD_RULE_TEST(StampRule, DateStampRows, PdHoldOtherRuleBodies<DtDateStamp>) {
    CheckModeRows<DtDateStamp>(
        kDate,
        {{PdVs<DtLayout>({PdLayout_e::k4in1Horizontal, PdLayout_e::k4in1Vertical,
                          PdLayout_e::k4Repeat, PdLayout_e::k8Repeat}),
          PdV<DtLayout>(PdLayout_e::kNone)}},
        kRoomyLayouts, unit);
}

PD_RULE_TEST(StampRule, SetNumberingModeRows, PdHoldOtherRuleBodies<DtSetNumberingMode>) {
    CheckModeRows<DtSetNumberingMode>(
        kSet,
        {{PdVs<DtLayout>({PdLayout_e::k4in1Horizontal, PdLayout_e::k4in1Vertical,
                          PdLayout_e::k4Repeat, PdLayout_e::k8Repeat}),
          PdV<DtLayout>(PdLayout_e::kNone)},
         {PdValuesFrom<DtCutMarks>(PdCutMarks_e::kCorner, PdCutMarks_e::kCornerCenter),
          PdV<DtCutMarks>(PdCutMarks_e::kOff)},
         {PdVs<DtTrimLine>({PdTrimLine_e::kSolidLine, PdTrimLine_e::kBrokenLine}),
          PdV<DtTrimLine>(PdTrimLine_e::kOff)}},
        kRoomyLayouts, unit);
}

PD_RULE_TEST(StampRule, PageNumberingModeRows, PdHoldOtherRuleBodies<DtPageNumberingMode>) {
    std::vector<PdCaseValue> roomy = kRoomyLayouts;
    roomy.push_back(PdV<DtLayout>(PdLayout_e::k4in1Horizontal));
    roomy.push_back(PdV<DtLayout>(PdLayout_e::k4in1Vertical));
    CheckModeRows<DtPageNumberingMode>(
        kPage,
        {{PdVs<DtLayout>({PdLayout_e::k4Repeat, PdLayout_e::k8Repeat}),
          PdV<DtLayout>(PdLayout_e::kNone)}},
        roomy, unit);
}

PD_RULE_TEST(StampRule, SetNumberingTakesBackCutMarksAndTrimLineTogether,
             PdHoldOtherRuleBodies<DtSetNumberingMode>) {
    PdCheckChanges<DtSetNumberingMode>(
        StampsPlain(),
        {{"centre cut marks and a broken trim line",
          {PdV<DtCutMarks>(PdCutMarks_e::kCenter), PdV<DtTrimLine>(PdTrimLine_e::kBrokenLine)},
          PdSetNumberingMode_e::kStampFor1stPage,
          {PdV<DtCutMarks>(PdCutMarks_e::kOff), PdV<DtTrimLine>(PdTrimLine_e::kOff)}}},
        unit);
}

// The three-stamp rule over every combination: the mode takes `value` on `layout` with the
// second stamp at `second` and the target at `target`, with the lifting option absent, 0, 1 or
// beyond its options. The target goes off only when all three stamps are on, the layout is a
// reverse-repeat one and the options are given without lifting the rule.
struct StampValues {
    PdCoreDataMember const* member;
    std::vector<PdCaseNumber> values;  // off first
};

PdInstallableOptions Lifting(PdNo2RRStampConstraints_e value) {
    return PdInstallableOptionsBuilder().Set<DtNo2RRStampConstraints>(value).Build();
}
PdInstallableOptions const kNotLifted = Lifting(PdNo2RRStampConstraints_e::kNone);
PdInstallableOptions const kLifted = Lifting(PdNo2RRStampConstraints_e::kInstalled);
PdInstallableOptions const kBeyondLifting =
    Lifting(pd_enum_No2RRStampConstraints::kOnePastTheOptions);

template <typename Mode>
void CheckThreeStampRule(StampValues const& own, StampValues const& second,
                         StampValues const& target, bool unit) {
    struct Options {
        char const* what;
        PdInstallableOptions const* options;
        bool bApplies;
    };
    Options const optionCases[] = {{"no options", nullptr, false},
                                   {"option 0", &kNotLifted, true},
                                   {"option 1", &kLifted, false},
                                   {"option beyond", &kBeyondLifting, true}};
    PdCaseNumber const layouts[] = {
        PdLayout_e::k2RepeatReverseLeft, PdLayout_e::k2RepeatReverseRight,
        PdLayout_e::k2RepeatReverseTop, PdLayout_e::k2RepeatReverseBottom, PdLayout_e::k2Repeat};
    for (Options const& o : optionCases) {
        for (PdCaseNumber const l : layouts) {
            for (PdCaseNumber const secondValue : second.values) {
                SCOPED_TRACE("layout " + std::to_string(l) + ", " + second.member->name + " " +
                             std::to_string(secondValue) + ", " + o.what);
                bool const reverse = l != PdLayout_e::k2Repeat;
                PdCoreData const base = PdWithValues(
                    StampsPlain(),
                    {PdV<DtLayout>(PdValueOfNumber<DtLayout>(static_cast<long long>(l))),
                     At(second.member, secondValue)});
                for (PdCaseNumber const value : own.values) {
                    for (long long const targetValue : target.values) {
                        bool const allOn = value != 0 && secondValue != 0 && targetValue != 0;
                        long long const to = o.bApplies && reverse && allOn ? 0 : targetValue;
                        PdCheckSwitchOff<Mode>(
                            base,
                            {"three stamps", value, At(target.member, targetValue),
                             At(target.member, to), o.options},
                            unit);
                    }
                }
            }
        }
    }
}

StampValues const kDateValues = {
    &PdGetCoreDataMember<DtDateStamp>(),
    {PdDateStamp_e::kOff, PdDateStamp_e::kFrontOnly, PdDateStamp_e::kAll}};
StampValues const kSetValues = {&PdGetCoreDataMember<DtSetNumberingMode>(),
                                {PdSetNumberingMode_e::kOff, PdSetNumberingMode_e::kStampFor1stPage,
                                 PdSetNumberingMode_e::kStampForAllPages}};
StampValues const kPageValues = {
    &PdGetCoreDataMember<DtPageNumberingMode>(),
    {PdPageNumberingMode_e::kOff, PdPageNumberingMode_e::kAllPages,
     PdPageNumberingMode_e::kNotFrontCover, PdPageNumberingMode_e::kNotFrontBackCover}};

PD_RULE_TEST(StampRule, DateStampSwitchesOffThePageNumber, PdHoldOtherRuleBodies<DtDateStamp>) {
    CheckThreeStampRule<DtDateStamp>(kDateValues, kSetValues, kPageValues, unit);
}

PD_RULE_TEST(StampRule, SetNumberSwitchesOffTheDateStamp,
             PdHoldOtherRuleBodies<DtSetNumberingMode>) {
    CheckThreeStampRule<DtSetNumberingMode>(kSetValues, kPageValues, kDateValues, unit);
}

PD_RULE_TEST(StampRule, PageNumberSwitchesOffTheSetNumber,
             PdHoldOtherRuleBodies<DtPageNumberingMode>) {
    CheckThreeStampRule<DtPageNumberingMode>(kPageValues, kDateValues, kSetValues, unit);
}

// The print-on-outside rows of one stamp: the stamp goes on, ring binding goes on where the
// layout does not bind, a middle position moves to the upper left. Off and the value beyond the
// options change nothing.
template <typename Outside>
void CheckOutsideRows(StampNames const& s, bool unit) {
    PdCoreData const base =
        PdWithValues(StampsPlain(), {PdV<DtLayout>(PdLayout_e::kBooklet), At(s.mode, s.ons[0])});
    std::vector<PdSwitchOffCase> cases = {
        {"the stamp goes on", 1, At(s.mode, 0), At(s.mode, s.outsideMode)},
        {"off leaves the stamp off", 0, At(s.mode, 0), At(s.mode, 0)},
        {"beyond leaves the stamp off", 2, At(s.mode, 0), At(s.mode, 0)},
        {"the middle moves up left", 1, At(s.position, 4), At(s.position, 0)},
        {"off leaves the middle", 0, At(s.position, 4), At(s.position, 4)},
        {"beyond leaves the middle", 2, At(s.position, 4), At(s.position, 4)},
    };
    for (PdCaseNumber const on : s.ons) {
        cases.push_back({"an on stamp stays", 1, At(s.mode, on), At(s.mode, on)});
    }
    for (PdCaseNumber const place : {0, 1, 2, 3, 5, 6, 7, 8, 9}) {
        cases.push_back({"other places stay", 1, At(s.position, place), At(s.position, place)});
    }
    PdCheckSwitchOffs<Outside>(base, cases, unit);

    for (PdCaseValue const& l : kEveryLayout) {
        bool const binds = l.Number() == PdNumberOf(PdLayout_e::kAdhBinding) ||
                           l.Number() == PdNumberOf(PdLayout_e::kBooklet);
        PdCoreData const flat = PdWithValues(base, {l});
        PdCheckSwitchOff<Outside>(
            flat,
            {"ring binding", 1, PdV<DtRingBinding>(PdRingBinding_e::kFalse),
             PdV<DtRingBinding>(binds ? PdRingBinding_e::kFalse : PdRingBinding_e::kTrue)},
            unit);
        PdCheckSwitchOff<Outside>(
            flat,
            {"off: no ring binding", 0, PdV<DtRingBinding>(PdRingBinding_e::kFalse),
             PdV<DtRingBinding>(PdRingBinding_e::kFalse)},
            unit);
        PdCheckSwitchOff<Outside>(
            flat,
            {"beyond: no ring binding", 2, PdV<DtRingBinding>(PdRingBinding_e::kFalse),
             PdV<DtRingBinding>(PdRingBinding_e::kFalse)},
            unit);
    }
}

PD_RULE_TEST(StampRule, DatePrintOnOutsideRows, PdHoldOtherRuleBodies<DtDatePrintOnOutside>) {
    CheckOutsideRows<DtDatePrintOnOutside>(kDate, unit);
}

PD_RULE_TEST(StampRule, SetNumberingPrintOnOutsideRows,
             PdHoldOtherRuleBodies<DtSetNumberingPrintOnOutside>) {
    CheckOutsideRows<DtSetNumberingPrintOnOutside>(kSet, unit);
}

PD_RULE_TEST(StampRule, PageNumberingPrintOnOutsideRows,
             PdHoldOtherRuleBodies<DtPageNumberingPrintOnOutside>) {
    CheckOutsideRows<DtPageNumberingPrintOnOutside>(kPage, unit);
}

// The position's row: the middle place takes print on outside back; no other place, nor one
// beyond the options, does.
template <typename Position>
void CheckPositionRow(StampNames const& s, bool unit) {
    std::vector<PdSwitchOffCase> cases = {{"the middle", 4, At(s.outside, 1), At(s.outside, 0)}};
    for (PdCaseNumber const place : {0, 1, 2, 3, 5, 6, 7, 8, 9}) {
        cases.push_back({"off the middle", place, At(s.outside, 1), At(s.outside, 1)});
    }
    PdCheckSwitchOffs<Position>(StampsPlain(), cases, unit);
}

PD_RULE_TEST(StampRule, DatePositionRow, PdHoldOtherRuleBodies<DtDatePosition>) {
    CheckPositionRow<DtDatePosition>(kDate, unit);
}

PD_RULE_TEST(StampRule, SetNumberingPositionRow, PdHoldOtherRuleBodies<DtSetNumberingPosition>) {
    CheckPositionRow<DtSetNumberingPosition>(kSet, unit);
}

PD_RULE_TEST(StampRule, PageNumberingPositionRow, PdHoldOtherRuleBodies<DtPageNumberingPosition>) {
    CheckPositionRow<DtPageNumberingPosition>(kPage, unit);
}

// Print on outside and the position of one stamp undo each other's conflicting choice, whichever
// is set last.
using HoldOutsideAndPosition =
    PdHoldOtherRuleBodies<DtDatePrintOnOutside, DtDatePosition, DtSetNumberingPrintOnOutside,
                          DtSetNumberingPosition, DtPageNumberingPrintOnOutside,
                          DtPageNumberingPosition>;

template <typename Outside, typename Position>
void CheckLastChoiceWins(StampNames const& s, bool unit) {
    PdCoreData const start = PdWithValues(
        StampsPlain(), {PdV<DtLayout>(PdLayout_e::kBooklet), At(s.mode, s.outsideMode)});
    PdCoreData const outside = PdRunFinishingChange<Outside>(start, 1);
    PdCoreData const middle = PdRunFinishingChange<Position>(outside, 4);
    PdCoreData const again = PdRunFinishingChange<Outside>(middle, 1);
    if (!unit) return;
    PdCoreDataMember const& p = *s.outside;
    PdCoreDataMember const& q = *s.position;
    EXPECT_EQ(PdGetMemberNumber(middle, p), 0);
    EXPECT_EQ(PdGetMemberNumber(middle, q), 4);
    EXPECT_EQ(PdGetMemberNumber(again, p), 1);
    EXPECT_EQ(PdGetMemberNumber(again, q), 0);
}

PD_RULE_TEST(StampRule, OutsideAndPositionLastChoiceWins, HoldOutsideAndPosition) {
    CheckLastChoiceWins<DtDatePrintOnOutside, DtDatePosition>(kDate, unit);
    CheckLastChoiceWins<DtSetNumberingPrintOnOutside, DtSetNumberingPosition>(kSet, unit);
    CheckLastChoiceWins<DtPageNumberingPrintOnOutside, DtPageNumberingPosition>(kPage, unit);
}

// Ring binding switched on by print on outside runs its own rules: the corner staple goes.
using HoldOutsideAndRingBinding =
    PdHoldOtherRuleBodies<DtPageNumberingPrintOnOutside, DtRingBinding>;

PD_RULE_TEST(StampRule, RingBindingRunsItsRules, HoldOutsideAndRingBinding) {
    PdAllowEverySizeAndMedium const allowed;
    PdCheckChanges<DtPageNumberingPrintOnOutside>(
        PdWithValues(StampsPlain(), {PdV<DtPageNumberingMode>(PdPageNumberingMode_e::kAllPages)}),
        {{"2-in-1 with a corner staple",
          {PdV<DtLayout>(PdLayout_e::k2in1), PdV<DtStaple>(PdStaple_e::k1Staple)},
          1,
          {PdV<DtRingBinding>(PdRingBinding_e::kTrue), PdV<DtStaple>(PdStaple_e::kNone)}}},
        unit);
}

}  // namespace
