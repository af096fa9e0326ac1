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

std::vector<PdCaseNumber> const kEveryLayout =
    PdValuesFrom(PdLayout_e::kNone, PdLayout_e::k8Repeat);

// What one stamp's rules read and set, by name.
struct StampNames {
    char const* mode;
    char const* outside;
    char const* position;
    std::vector<PdCaseNumber> ons;  // the mode's values that switch the stamp on
    PdCaseNumber outsideMode;       // the mode that print on outside switches on
};

StampNames const kDate = {"DateStamp",
                          "DatePrintOnOutside",
                          "DatePosition",
                          {PdDateStamp_e::kFrontOnly, PdDateStamp_e::kAll},
                          PdDateStamp_e::kAll};
StampNames const kSet = {
    "SetNumberingMode",
    "SetNumberingPrintOnOutside",
    "SetNumberingPosition",
    {PdSetNumberingMode_e::kStampFor1stPage, PdSetNumberingMode_e::kStampForAllPages},
    PdSetNumberingMode_e::kStampForAllPages};
StampNames const kPage = {"PageNumberingMode",
                          "PageNumberingPrintOnOutside",
                          "PageNumberingPosition",
                          {PdPageNumberingMode_e::kAllPages, PdPageNumberingMode_e::kNotFrontCover,
                           PdPageNumberingMode_e::kNotFrontBackCover},
                          PdPageNumberingMode_e::kAllPages};

// The mode's rows: the rows that an on value runs, with the layouts an on value leaves as they
// are; the off value (0) takes print on outside back. Off and the first value beyond the options
// match none of the on rows, and no on value nor that beyond value takes print on outside back.
template <typename Mode>
void CheckModeRows(StampNames const& s, std::vector<PdTakeBack> onRows,
                   std::vector<PdCaseNumber> const& roomyLayouts, bool unit) {
    long long const beyond = s.ons.back() + 1;
    std::vector<PdSwitchOffCase> cases = PdTakeBackCases(onRows, s.ons, {0, beyond});
    std::vector<PdCaseNumber> keepsOutside = s.ons;
    keepsOutside.push_back(beyond);
    std::vector<PdSwitchOffCase> const outside =
        PdTakeBackCases({{s.outside, {1}, 0}}, {0}, keepsOutside);
    cases.insert(cases.end(), outside.begin(), outside.end());
    for (PdCaseNumber const on : s.ons) {
        for (PdCaseNumber const roomy : roomyLayouts) {
            cases.push_back({"room for the stamp", on, "Layout", roomy, roomy});
        }
    }
    PdCheckSwitchOffs<Mode>(StampsPlain(), cases, unit);
}

std::vector<PdCaseNumber> const kRoomyLayouts = {
    PdLayout_e::kNone,
    PdLayout_e::kAdhBinding,
    PdLayout_e::kBooklet,
    PdLayout_e::k2in1,
    PdLayout_e::k2Repeat,
    PdLayout_e::k2RepeatReverseLeft,
    PdLayout_e::k2RepeatReverseBottom,
};

PD_RULE_TEST(StampRule, DateStampRows, PdHoldOtherRuleBodies<DtDateStamp>) {
    CheckModeRows<DtDateStamp>(kDate,
                               {{"Layout",
                                 {PdLayout_e::k4in1Horizontal, PdLayout_e::k4in1Vertical,
                                  PdLayout_e::k4Repeat, PdLayout_e::k8Repeat},
                                 PdLayout_e::kNone}},
                               kRoomyLayouts, unit);
}

PD_RULE_TEST(StampRule, SetNumberingModeRows, PdHoldOtherRuleBodies<DtSetNumberingMode>) {
    CheckModeRows<DtSetNumberingMode>(
        kSet,
        {{"Layout",
          {PdLayout_e::k4in1Horizontal, PdLayout_e::k4in1Vertical, PdLayout_e::k4Repeat,
           PdLayout_e::k8Repeat},
          PdLayout_e::kNone},
         {"CutMarks", PdValuesFrom(PdCutMarks_e::kCorner, PdCutMarks_e::kCornerCenter),
          PdCutMarks_e::kOff},
         {"TrimLine", {PdTrimLine_e::kSolidLine, PdTrimLine_e::kBrokenLine}, PdTrimLine_e::kOff}},
        kRoomyLayouts, unit);
}

PD_RULE_TEST(StampRule, PageNumberingModeRows, PdHoldOtherRuleBodies<DtPageNumberingMode>) {
    std::vector<PdCaseNumber> roomy = kRoomyLayouts;
    roomy.push_back(PdLayout_e::k4in1Horizontal);
    roomy.push_back(PdLayout_e::k4in1Vertical);
    CheckModeRows<DtPageNumberingMode>(
        kPage, {{"Layout", {PdLayout_e::k4Repeat, PdLayout_e::k8Repeat}, PdLayout_e::kNone}}, roomy,
        unit);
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
    char const* name;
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
                SCOPED_TRACE("layout " + std::to_string(l) + ", " + second.name + " " +
                             std::to_string(secondValue) + ", " + o.what);
                bool const reverse = l != PdLayout_e::k2Repeat;
                PdCoreData const base = PdWithNamedValue(
                    PdWithValues(
                        StampsPlain(),
                        {PdV<DtLayout>(PdValueOfNumber<DtLayout>(static_cast<long long>(l)))}),
                    second.name, secondValue);
                for (PdCaseNumber const value : own.values) {
                    for (long long const targetValue : target.values) {
                        bool const allOn = value != 0 && secondValue != 0 && targetValue != 0;
                        long long const to = o.bApplies && reverse && allOn ? 0 : targetValue;
                        PdCheckSwitchOff<Mode>(
                            base, {"three stamps", value, target.name, targetValue, to, o.options},
                            unit);
                    }
                }
            }
        }
    }
}

StampValues const kDateValues = {
    "DateStamp", {PdDateStamp_e::kOff, PdDateStamp_e::kFrontOnly, PdDateStamp_e::kAll}};
StampValues const kSetValues = {"SetNumberingMode",
                                {PdSetNumberingMode_e::kOff, PdSetNumberingMode_e::kStampFor1stPage,
                                 PdSetNumberingMode_e::kStampForAllPages}};
StampValues const kPageValues = {
    "PageNumberingMode",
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
    PdCoreData const base = PdWithNamedValue(
        PdWithValues(StampsPlain(), {PdV<DtLayout>(PdLayout_e::kBooklet)}), s.mode, s.ons[0]);
    std::vector<PdSwitchOffCase> cases = {
        {"the stamp goes on", 1, s.mode, 0, s.outsideMode},
        {"off leaves the stamp off", 0, s.mode, 0, 0},
        {"beyond leaves the stamp off", 2, s.mode, 0, 0},
        {"the middle moves up left", 1, s.position, 4, 0},
        {"off leaves the middle", 0, s.position, 4, 4},
        {"beyond leaves the middle", 2, s.position, 4, 4},
    };
    for (PdCaseNumber const on : s.ons) cases.push_back({"an on stamp stays", 1, s.mode, on, on});
    for (PdCaseNumber const place : {0, 1, 2, 3, 5, 6, 7, 8, 9}) {
        cases.push_back({"other places stay", 1, s.position, place, place});
    }
    PdCheckSwitchOffs<Outside>(base, cases, unit);

    for (PdCaseNumber const l : kEveryLayout) {
        bool const binds = l == PdLayout_e::kAdhBinding || l == PdLayout_e::kBooklet;
        PdCoreData const flat = PdWithValues(
            base, {PdV<DtLayout>(PdValueOfNumber<DtLayout>(static_cast<long long>(l)))});
        PdCheckSwitchOff<Outside>(flat, {"ring binding", 1, "RingBinding", 0, binds ? 0 : 1}, unit);
        PdCheckSwitchOff<Outside>(flat, {"off: no ring binding", 0, "RingBinding", 0, 0}, unit);
        PdCheckSwitchOff<Outside>(flat, {"beyond: no ring binding", 2, "RingBinding", 0, 0}, unit);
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
    std::vector<PdSwitchOffCase> cases = {{"the middle", 4, s.outside, 1, 0}};
    for (PdCaseNumber const place : {0, 1, 2, 3, 5, 6, 7, 8, 9}) {
        cases.push_back({"off the middle", place, s.outside, 1, 1});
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
    PdCoreData const start = PdWithNamedValue(
        PdWithValues(StampsPlain(), {PdV<DtLayout>(PdLayout_e::kBooklet)}), s.mode, s.outsideMode);
    PdCoreData const outside = PdRunFinishingChange<Outside>(start, 1);
    PdCoreData const middle = PdRunFinishingChange<Position>(outside, 4);
    PdCoreData const again = PdRunFinishingChange<Outside>(middle, 1);
    if (!unit) return;
    PdCoreDataMember const& p = *PdFindCoreDataMember(s.outside);
    PdCoreDataMember const& q = *PdFindCoreDataMember(s.position);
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
