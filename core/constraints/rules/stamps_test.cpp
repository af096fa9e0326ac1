// The stamp rules on their own: every other rule body holds to the generic body in the unit tests;
// the chain tests run the same changes through every rule.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/switch_off_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/testing/case_value.h"
#include "core/model/testing/value_text.h"

namespace {

// No stamp, no marks, no ring binding, every stamp at the upper left.
PdCoreData StampsPlain() {
    // The settings of the job that the stamp rules read or change are set here explicitly, none of
    // them in a state that a rule acts on. A case lays its own value on top, and whatever differs
    // afterwards comes from that value.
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

// The list runs from the first layout to the last by number, so it depends on kNone and k8Repeat
// being the two ends of the options.
std::vector<PdCaseValue> const kEveryLayout =
    PdValuesFrom<DtLayout>(PdLayout_e::kNone, PdLayout_e::k8Repeat);

// One stamp's settings, so that the tables below walk the three stamps alike: the mode's values
// that switch the stamp on, and the mode that print on outside switches on.
template <typename M, typename O, typename P>
struct Stamp {
    using Mode = M;
    using Outside = O;
    using Position = P;
    // The order matters: the last entry must be the highest option, because the value after it is
    // used as the first one beyond the options. The first entry is the one that the
    // print-on-outside cases start from.
    std::vector<PdEnum_t<M>> ons;
    // This must agree with kOutsideMode in the rules; it is kept apart from `ons` because it is
    // not at the same place in the list for each stamp.
    PdEnum_t<M> outsideMode;
};

Stamp<DtDateStamp, DtDatePrintOnOutside, DtDatePosition> const kDate = {
    {PdDateStamp_e::kFrontOnly, PdDateStamp_e::kAll}, PdDateStamp_e::kAll};
Stamp<DtSetNumberingMode, DtSetNumberingPrintOnOutside, DtSetNumberingPosition> const kSet = {
    {PdSetNumberingMode_e::kStampFor1stPage, PdSetNumberingMode_e::kStampForAllPages},
    PdSetNumberingMode_e::kStampForAllPages};
// Here the outside mode is the first of the on values, not the last as with the other two stamps.
Stamp<DtPageNumberingMode, DtPageNumberingPrintOnOutside, DtPageNumberingPosition> const kPage = {
    {PdPageNumberingMode_e::kAllPages, PdPageNumberingMode_e::kNotFrontCover,
     PdPageNumberingMode_e::kNotFrontBackCover},
    PdPageNumberingMode_e::kAllPages};

// Setting Dt's first value beyond `last`, its last option.
template <typename Dt>
PdCaseOf<Dt> Beyond(PdEnum_t<Dt> last) {
    // No enumerator names this value, so it is built from its number. For a print-on-outside
    // setting, whose kTrue is 1, it gives 2.
    return PdCaseOf<Dt>::OfStoredNumber(PdNumberOf(last) + 1);
}

// Every place of position Dt but the middle, and the first place beyond the options.
template <typename Dt>
std::vector<PdCaseOf<Dt>> PlacesOffTheMiddle() {
    using Place = PdEnum_t<Dt>;
    std::vector<PdCaseOf<Dt>> places;
    for (Place const place : PdEnumRange(Place::kTopLeft, Place::kBottomRight)) {
        // The middle is the one place that the position rule and the print-on-outside rule react
        // to, so it gets cases of its own.
        if (place != Place::kMiddleCenter) places.push_back(place);
    }
    // A number past the last place must be treated like any place off the middle: neither rule may
    // take it for the middle.
    places.push_back(Beyond<Dt>(Place::kBottomRight));
    return places;
}

// The mode's rows: the rows that an on value runs, with the layouts an on value leaves as they
// are; the off value (0) takes print on outside back. Off and the first value beyond the options
// match none of the on rows, and no on value nor that beyond value takes print on outside back.
template <typename S>
void CheckModeRows(S const& s, std::vector<PdTakeBack> onRows,
                   std::vector<PdCaseValue> const& roomyLayouts, bool unit) {
    using Mode = typename S::Mode;
    using Outside = typename S::Outside;
    constexpr auto kOff = PdEnum_t<Mode>::kOff;
    // The on values are copied into case values because a plain enum list could not hold the value
    // beyond the options alongside them.
    std::vector<PdCaseOf<Mode>> const ons(s.ons.begin(), s.ons.end());
    PdCaseOf<Mode> const beyond = Beyond<Mode>(s.ons.back());
    // The second list holds the values that must take a setting back, the third those that must
    // leave it. Off and the beyond value are in the third, as the rows are keyed on the on values
    // alone.
    std::vector<PdSwitchOffCase<Mode>> cases = PdTakeBackCases<Mode>(onRows, ons, {kOff, beyond});
    // For print on outside the roles are turned round: only off takes it back, so the on values
    // and the beyond value form the list that keeps it.
    std::vector<PdCaseOf<Mode>> keepsOutside = ons;
    keepsOutside.push_back(beyond);
    std::vector<PdSwitchOffCase<Mode>> const outside = PdTakeBackCases<Mode>(
        {{{PdV<Outside>(PdEnum_t<Outside>::kTrue)}, PdV<Outside>(PdEnum_t<Outside>::kFalse)}},
        {kOff}, keepsOutside);
    cases.insert(cases.end(), outside.begin(), outside.end());
    // Here the layout is the same before and after. It guards against a row that lists too many
    // layouts, which the take-back cases alone would not show.
    for (PdCaseOf<Mode> const on : ons) {
        for (PdCaseValue const& roomy : roomyLayouts) {
            cases.push_back({"room for the stamp", on, roomy, roomy});
        }
    }
    // In the plain job the other two stamps are off, so the three-stamp rule finds no second stamp
    // and cannot add to these results.
    PdCheckSwitchOffs<Mode>(StampsPlain(), cases, unit);
}

// These layouts must survive any of the three stamps. The date and the set number use the list as
// it stands; the page number adds two more to it.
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
    // For example, kFrontOnly set on a k4Repeat layout brings the layout back to kNone, while on
    // k2Repeat it leaves the layout alone.
    CheckModeRows(kDate,
                  {{PdVs<DtLayout>({PdLayout_e::k4in1Horizontal, PdLayout_e::k4in1Vertical,
                                    PdLayout_e::k4Repeat, PdLayout_e::k8Repeat}),
                    PdV<DtLayout>(PdLayout_e::kNone)}},
                  kRoomyLayouts, unit);
}

PD_RULE_TEST(StampRule, SetNumberingModeRows, PdHoldOtherRuleBodies<DtSetNumberingMode>) {
    // Besides the layouts, the set number is the only stamp with rows for cut marks and trim
    // lines. Its rules run one pass per on value, and the cases for both values show that neither
    // pass is missing.
    CheckModeRows(kSet,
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
    // The shared list is copied first, because the two 4-in-1 layouts have room for page numbers
    // but not for the other stamps. They move from the taken-back layouts to the roomy ones here.
    std::vector<PdCaseValue> roomy = kRoomyLayouts;
    roomy.push_back(PdV<DtLayout>(PdLayout_e::k4in1Horizontal));
    roomy.push_back(PdV<DtLayout>(PdLayout_e::k4in1Vertical));
    CheckModeRows(kPage,
                  {{PdVs<DtLayout>({PdLayout_e::k4Repeat, PdLayout_e::k8Repeat}),
                    PdV<DtLayout>(PdLayout_e::kNone)}},
                  roomy, unit);
}

PD_RULE_TEST(StampRule, SetNumberingTakesBackCutMarksAndTrimLineTogether,
             PdHoldOtherRuleBodies<DtSetNumberingMode>) {
    // The cases above change one setting at a time; here two rows must fire in one run. With
    // kStampFor1stPage the pass for all pages does not hold and changes nothing, and the second
    // pass then switches off both the cut marks and the trim line.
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
template <typename Dt>
struct StampValues {
    std::vector<PdEnum_t<Dt>> values;  // off first
};

PdInstallableOptions Lifting(PdNo2RRStampConstraints_e value) {
    // Only this one option is set. That options are given at all matters as well, since the rule
    // is skipped when there are none.
    return PdInstallableOptionsBuilder().Set<DtNo2RRStampConstraints>(value).Build();
}
PdInstallableOptions const kNotLifted = Lifting(PdNo2RRStampConstraints_e::kNone);
PdInstallableOptions const kLifted = Lifting(PdNo2RRStampConstraints_e::kInstalled);
// Only kInstalled lifts the rule, so a number past the options leaves it in force, just like
// kNone.
PdInstallableOptions const kBeyondLifting =
    Lifting(pd_enum_No2RRStampConstraints::kOnePastTheOptions);

template <typename Mode, typename Second, typename Target>
void CheckThreeStampRule(StampValues<Mode> const& own, StampValues<Second> const& second,
                         StampValues<Target> const& target, bool unit) {
    struct Options {
        char const* what;
        PdInstallableOptions const* options;
        bool bApplies;
    };
    // ThreeStampLimitLifted is true without options and with kInstalled, so the rule is expected
    // to apply in the other two cases only.
    Options const optionCases[] = {{"no options", nullptr, false},
                                   {"option 0", &kNotLifted, true},
                                   {"option 1", &kLifted, false},
                                   {"option beyond", &kBeyondLifting, true}};
    // The four reverse-repeat layouts come first; k2Repeat is the counter-example, on which three
    // stamps may stand together.
    PdLayout_e const layouts[] = {PdLayout_e::k2RepeatReverseLeft, PdLayout_e::k2RepeatReverseRight,
                                  PdLayout_e::k2RepeatReverseTop, PdLayout_e::k2RepeatReverseBottom,
                                  PdLayout_e::k2Repeat};
    for (Options const& o : optionCases) {
        for (PdLayout_e const l : layouts) {
            for (PdEnum_t<Second> const secondValue : second.values) {
                SCOPED_TRACE("layout " + PdEnumText(l) + ", " + PdGetCoreDataMember<Second>().name +
                             " " + PdEnumText(secondValue) + ", " + o.what);
                bool const reverse = l != PdLayout_e::k2Repeat;
                // Layout and second stamp are in place before the mode is set, because the rule
                // reads them as they are at that moment. The target is laid on top by each case.
                PdCoreData const base =
                    PdWithValues(StampsPlain(), {PdV<DtLayout>(l), PdV<Second>(secondValue)});
                for (PdEnum_t<Mode> const value : own.values) {
                    for (PdEnum_t<Target> const targetValue : target.values) {
                        bool const allOn = value != PdEnum_t<Mode>::kOff &&
                                           secondValue != PdEnum_t<Second>::kOff &&
                                           targetValue != PdEnum_t<Target>::kOff;
                        // With option 0 on k2RepeatReverseLeft, a date at kAll, a set number at
                        // kStampFor1stPage and a page number at kAllPages, the page number goes to
                        // kOff. With any one of the three off, or on k2Repeat, the target keeps
                        // its value.
                        PdEnum_t<Target> const to =
                            o.bApplies && reverse && allOn ? PdEnum_t<Target>::kOff : targetValue;
                        PdCheckSwitchOff<Mode>(base,
                                               {"three stamps", value, PdV<Target>(targetValue),
                                                PdV<Target>(to), o.options},
                                               unit);
                    }
                }
            }
        }
    }
}

// Off belongs in these lists, unlike in `ons`, since the rule must also be seen to do nothing when
// one stamp is missing. With 4 option cases, 5 layouts and 3 x 3 x 4 stamp values, each of the
// three tests checks 720 combinations.
StampValues<DtDateStamp> const kDateValues = {
    {PdDateStamp_e::kOff, PdDateStamp_e::kFrontOnly, PdDateStamp_e::kAll}};
StampValues<DtSetNumberingMode> const kSetValues = {{PdSetNumberingMode_e::kOff,
                                                     PdSetNumberingMode_e::kStampFor1stPage,
                                                     PdSetNumberingMode_e::kStampForAllPages}};
StampValues<DtPageNumberingMode> const kPageValues = {
    {PdPageNumberingMode_e::kOff, PdPageNumberingMode_e::kAllPages,
     PdPageNumberingMode_e::kNotFrontCover, PdPageNumberingMode_e::kNotFrontBackCover}};

PD_RULE_TEST(StampRule, DateStampSwitchesOffThePageNumber, PdHoldOtherRuleBodies<DtDateStamp>) {
    // The arguments are the mode being set, the second stamp and the target. The targets form a
    // ring: the date switches off the page number, the page number the set number, and the set
    // number the date.
    CheckThreeStampRule<DtDateStamp>(kDateValues, kSetValues, kPageValues, unit);
}

PD_RULE_TEST(StampRule, SetNumberSwitchesOffTheDateStamp,
             PdHoldOtherRuleBodies<DtSetNumberingMode>) {
    // The target here is the date, and the date's own target, the page number, is the second
    // stamp.
    CheckThreeStampRule<DtSetNumberingMode>(kSetValues, kPageValues, kDateValues, unit);
}

PD_RULE_TEST(StampRule, PageNumberSwitchesOffTheSetNumber,
             PdHoldOtherRuleBodies<DtPageNumberingMode>) {
    CheckThreeStampRule<DtPageNumberingMode>(kPageValues, kDateValues, kSetValues, unit);
}

// The print-on-outside rows of one stamp: the stamp goes on, ring binding goes on where the
// layout does not bind, a middle position moves to the upper left. Off and the value beyond the
// options change nothing.
template <typename S>
void CheckOutsideRows(S const& s, bool unit) {
    using Mode = typename S::Mode;
    using Outside = typename S::Outside;
    using Position = typename S::Position;
    constexpr auto kOn = PdEnum_t<Outside>::kTrue;
    constexpr auto kOff = PdEnum_t<Outside>::kFalse;
    PdCaseOf<Outside> const beyond = Beyond<Outside>(kOn);
    PdCaseValue const modeOff = PdV<Mode>(PdEnum_t<Mode>::kOff);
    PdCaseValue const middle = PdV<Position>(PdEnum_t<Position>::kMiddleCenter);
    // Booklet binds the set itself, which keeps the ring-binding row quiet, and the stamp is
    // already on, which keeps the mode row quiet. Each case below then wakes just the row it is
    // about.
    PdCoreData const base =
        PdWithValues(StampsPlain(), {PdV<DtLayout>(PdLayout_e::kBooklet), PdV<Mode>(s.ons[0])});
    // The rules act on kTrue alone, so each change has two partners, off and the number 2, that
    // must leave the same start value untouched.
    std::vector<PdSwitchOffCase<Outside>> cases = {
        {"the stamp goes on", kOn, modeOff, PdV<Mode>(s.outsideMode)},
        {"off leaves the stamp off", kOff, modeOff, modeOff},
        {"beyond leaves the stamp off", beyond, modeOff, modeOff},
        {"the middle moves up left", kOn, middle, PdV<Position>(PdEnum_t<Position>::kTopLeft)},
        {"off leaves the middle", kOff, middle, middle},
        {"beyond leaves the middle", beyond, middle, middle},
    };
    // Only a stamp that is off is switched to the outside mode. A date at kFrontOnly, for
    // instance, must not be raised to kAll.
    for (PdEnum_t<Mode> const on : s.ons) {
        cases.push_back({"an on stamp stays", kOn, PdV<Mode>(on), PdV<Mode>(on)});
    }
    for (PdCaseOf<Position> const place : PlacesOffTheMiddle<Position>()) {
        cases.push_back({"other places stay", kOn, PdV<Position>(place), PdV<Position>(place)});
    }
    PdCheckSwitchOffs<Outside>(base, cases, unit);

    for (PdCaseValue const& l : kEveryLayout) {
        // Adhesive binding and booklet hold the set together without rings; on the remaining
        // layouts print on outside must bring ring binding on.
        bool const binds = l.Number() == PdNumberOf(PdLayout_e::kAdhBinding) ||
                           l.Number() == PdNumberOf(PdLayout_e::kBooklet);
        PdCoreData const flat = PdWithValues(base, {l});
        // On kNone ring binding goes from "False" to "True"; on kBooklet the same change leaves it
        // at "False".
        PdCheckSwitchOff<Outside>(
            flat,
            {"ring binding", kOn, PdV<DtRingBinding>(PdRingBinding_e::kFalse),
             PdV<DtRingBinding>(binds ? PdRingBinding_e::kFalse : PdRingBinding_e::kTrue)},
            unit);
        PdCheckSwitchOff<Outside>(
            flat,
            {"off: no ring binding", kOff, PdV<DtRingBinding>(PdRingBinding_e::kFalse),
             PdV<DtRingBinding>(PdRingBinding_e::kFalse)},
            unit);
        // The ring-binding row is keyed on the layout, and its condition asks for print on outside
        // to be exactly kTrue, so the number 2 must not bring rings on even where the layout would
        // need them.
        PdCheckSwitchOff<Outside>(
            flat,
            {"beyond: no ring binding", beyond, PdV<DtRingBinding>(PdRingBinding_e::kFalse),
             PdV<DtRingBinding>(PdRingBinding_e::kFalse)},
            unit);
    }
}

PD_RULE_TEST(StampRule, DatePrintOnOutsideRows, PdHoldOtherRuleBodies<DtDatePrintOnOutside>) {
    CheckOutsideRows(kDate, unit);
}

PD_RULE_TEST(StampRule, SetNumberingPrintOnOutsideRows,
             PdHoldOtherRuleBodies<DtSetNumberingPrintOnOutside>) {
    CheckOutsideRows(kSet, unit);
}

PD_RULE_TEST(StampRule, PageNumberingPrintOnOutsideRows,
             PdHoldOtherRuleBodies<DtPageNumberingPrintOnOutside>) {
    CheckOutsideRows(kPage, unit);
}

// The position's row: the middle place takes print on outside back; no other place, nor one
// beyond the options, does.
template <typename S>
void CheckPositionRow(S const&, bool unit) {
    using Outside = typename S::Outside;
    using Position = typename S::Position;
    // Print on outside starts on in each case, though the plain job has the stamp off. The
    // position rule does not look at the mode, so that combination does no harm here.
    PdCaseValue const outside = PdV<Outside>(PdEnum_t<Outside>::kTrue);
    std::vector<PdSwitchOffCase<Position>> cases = {{"the middle",
                                                     PdEnum_t<Position>::kMiddleCenter, outside,
                                                     PdV<Outside>(PdEnum_t<Outside>::kFalse)}};
    for (PdCaseOf<Position> const place : PlacesOffTheMiddle<Position>()) {
        cases.push_back({"off the middle", place, outside, outside});
    }
    PdCheckSwitchOffs<Position>(StampsPlain(), cases, unit);
}

PD_RULE_TEST(StampRule, DatePositionRow, PdHoldOtherRuleBodies<DtDatePosition>) {
    CheckPositionRow(kDate, unit);
}

PD_RULE_TEST(StampRule, SetNumberingPositionRow, PdHoldOtherRuleBodies<DtSetNumberingPosition>) {
    CheckPositionRow(kSet, unit);
}

PD_RULE_TEST(StampRule, PageNumberingPositionRow, PdHoldOtherRuleBodies<DtPageNumberingPosition>) {
    CheckPositionRow(kPage, unit);
}

// Print on outside and the position of one stamp undo each other's conflicting choice, whichever
// is set last.
using HoldOutsideAndPosition =
    PdHoldOtherRuleBodies<DtDatePrintOnOutside, DtDatePosition, DtSetNumberingPrintOnOutside,
                          DtSetNumberingPosition, DtPageNumberingPrintOnOutside,
                          DtPageNumberingPosition>;

// Each run starts from the result of the one before, so the two settings are made to clash twice,
// once from either side.
template <typename S>
void CheckLastChoiceWins(S const& s, bool unit) {
    using Outside = typename S::Outside;
    using Position = typename S::Position;
    // The stamp is on and the layout binds the set, so print on outside has nothing to change but
    // the position.
    PdCoreData const start = PdWithValues(
        StampsPlain(), {PdV<DtLayout>(PdLayout_e::kBooklet), PdV<typename S::Mode>(s.outsideMode)});
    PdCoreData const outside = PdRunFinishingChange<Outside>(start, PdEnum_t<Outside>::kTrue);
    // The middle place takes print on outside back to "False". The nested run with "False" then
    // finds nothing to do, so the middle place stands.
    PdCoreData const middle =
        PdRunFinishingChange<Position>(outside, PdEnum_t<Position>::kMiddleCenter);
    // Now print on outside wins: the stamp leaves the middle for the upper left, and that place no
    // longer makes the position rule act, so the two rules do not chase each other.
    PdCoreData const again = PdRunFinishingChange<Outside>(middle, PdEnum_t<Outside>::kTrue);
    if (!unit) return;
    PdCoreDataMember const& p = PdGetCoreDataMember<Outside>();
    PdCoreDataMember const& q = PdGetCoreDataMember<Position>();
    EXPECT_EQ(PdGetMemberNumber(middle, p), 0);
    // The members are compared by stored number: 4 is the middle place, and the 0 expected at the
    // end is the upper left.
    EXPECT_EQ(PdGetMemberNumber(middle, q), 4);
    EXPECT_EQ(PdGetMemberNumber(again, p), 1);
    EXPECT_EQ(PdGetMemberNumber(again, q), 0);
}

PD_RULE_TEST(StampRule, OutsideAndPositionLastChoiceWins, HoldOutsideAndPosition) {
    CheckLastChoiceWins(kDate, unit);
    CheckLastChoiceWins(kSet, unit);
    CheckLastChoiceWins(kPage, unit);
}

// Ring binding switched on by print on outside runs its own rules: the corner staple goes.
using HoldOutsideAndRingBinding =
    PdHoldOtherRuleBodies<DtPageNumberingPrintOnOutside, DtRingBinding>;

PD_RULE_TEST(StampRule, RingBindingRunsItsRules, HoldOutsideAndRingBinding) {
    PdAllowEverySizeAndMedium const allowed;
    // The page number is already on, so only ring binding has to change: 2-in-1 does not bind the
    // set, the rings come on, and the ring-binding body, which is not held here, removes the
    // staple. With that body held, the staple would stay.
    PdCheckChanges<DtPageNumberingPrintOnOutside>(
        PdWithValues(StampsPlain(), {PdV<DtPageNumberingMode>(PdPageNumberingMode_e::kAllPages)}),
        {{"2-in-1 with a corner staple",
          {PdV<DtLayout>(PdLayout_e::k2in1), PdV<DtStaple>(PdStaple_e::k1Staple)},
          PdPageNumberingPrintOnOutside_e::kTrue,
          {PdV<DtRingBinding>(PdRingBinding_e::kTrue), PdV<DtStaple>(PdStaple_e::kNone)}}},
        unit);
}

}  // namespace
