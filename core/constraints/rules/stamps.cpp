// The rules of the three stamps (date, set number, page number): each keeps to the layouts and
// marks it can share a page with, the three together do not run on a reverse-repeat layout
// unless the printer lifts that limit, and a stamp printed on the outside needs ring binding and
// a place off the middle of the page.

#include "core/constraints/change_rule_list.h"
#include "core/constraints/rules/rule_body.h"
#include "core/constraints/rules/setting_rows.h"
#include "core/constraints/rules/stamp_rows.h"
#include "core/constraints/rules/switch_off_rows.h"

namespace {

// The outside and position settings of a stamp, whose options the three stamps name alike.
template <typename PrintOnOutsideSetting, typename PositionSetting>
struct StampPlacement {
    using PrintOnOutside = PrintOnOutsideSetting;
    using Position = PositionSetting;
    static constexpr PdEnum_t<PrintOnOutside> kOutsideOn = PdEnum_t<PrintOnOutside>::kTrue;
    static constexpr PdEnum_t<PrintOnOutside> kOutsideOff = PdEnum_t<PrintOnOutside>::kFalse;
    static constexpr PdEnum_t<Position> sc_nMiddle = PdEnum_t<Position>::kMiddleCenter;
    static constexpr PdEnum_t<Position> kUpperLeft = PdEnum_t<Position>::kTopLeft;
};

// The settings of one stamp, named by its mode. `ThreeStampTarget` is the stamp that the mode's
// three-stamp rule switches off.
template <typename Mode>
struct Stamp;

template <>
struct Stamp<DtDateStamp> : StampPlacement<DtDatePrintOnOutside, DtDatePosition> {
    using ThreeStampTarget = DtPageNumberingMode;
    static constexpr auto sc_on = kDateStampsOn;
    static constexpr PdDateStamp_e sc_nOff = PdDateStamp_e::kOff;
    static constexpr PdDateStamp_e kOutsideMode = PdDateStamp_e::kAll;
};

template <>
struct Stamp<DtSetNumberingMode>
    : StampPlacement<DtSetNumberingPrintOnOutside, DtSetNumberingPosition> {
    using ThreeStampTarget = DtDateStamp;
    static constexpr auto sc_on = kSetNumberingsOn;
    static constexpr PdSetNumberingMode_e sc_nOff = PdSetNumberingMode_e::kOff;
    static constexpr PdSetNumberingMode_e kOutsideMode = PdSetNumberingMode_e::kStampForAllPages;
};

template <>
struct Stamp<DtPageNumberingMode>
    : StampPlacement<DtPageNumberingPrintOnOutside, DtPageNumberingPosition> {
    using ThreeStampTarget = DtSetNumberingMode;
    static constexpr auto sc_on = kPageNumberingsOn;
    static constexpr PdPageNumberingMode_e sc_nOff = PdPageNumberingMode_e::kOff;
    static constexpr PdPageNumberingMode_e kOutsideMode = PdPageNumberingMode_e::kAllPages;
};

// Each layout without room for a stamp is tested for both dates before the next.
constexpr PdKeyedRow<DtDateStamp> kDateStampRows[] = {
    {Stamp<DtDateStamp>::sc_on, PdChangeRuleOf<DtLayout>, kLayoutsWithoutStampRoom,
     PdLayout_e::kNone, nullptr, PdKeyedRowOrder::ByOldValue},
};

// Page numbers find room on every layout but the 4- and 8-repeat ones.
constexpr PdKeyedRow<DtPageNumberingMode> kPageNumberingRows[] = {
    {Stamp<DtPageNumberingMode>::sc_on,
     PdChangeRuleOf<DtLayout>,
     {PdLayout_e::k4Repeat, PdLayout_e::k8Repeat},
     PdLayout_e::kNone,
     nullptr,
     PdKeyedRowOrder::ByOldValue},
};

// Set numbers share the page with neither cut marks nor trim lines; the rows run as one pass per
// value, all pages first.
constexpr PdSwitchOffRow kSetNumberingRows[] = {
    {PdChangeRuleOf<DtLayout>, kLayoutsWithoutStampRoom, PdLayout_e::kNone},
    {PdChangeRuleOf<DtCutMarks>,
     {PdCutMarks_e::kCorner, PdCutMarks_e::kCenter, PdCutMarks_e::kCornerCenter},
     PdCutMarks_e::kOff},
    {PdChangeRuleOf<DtTrimLine>,
     {PdTrimLine_e::kSolidLine, PdTrimLine_e::kBrokenLine},
     PdTrimLine_e::kOff},
};

void SetNumberingRows(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PdSetNumberingMode_e const pass :
         {PdSetNumberingMode_e::kStampForAllPages, PdSetNumberingMode_e::kStampFor1stPage}) {
        PdRunSwitchOffRows(core, params, kSetNumberingRows,
                           [&] { return PdHolds<DtSetNumberingMode>(core, pass); });
    }
}

// A stamp switched off is printed on the outside no more.
template <typename Mode>
void OutsideGoesWithTheStamp(PdCoreData& core, PdConstrainedSetExParams& params) {
    using S = Stamp<Mode>;
    if (PdHolds<Mode>(core, S::sc_nOff)) {
        PdChangeRule<typename S::PrintOnOutside>(core, params, S::kOutsideOn, S::kOutsideOff);
    }
}

// The printer's option lifts the rule; without options it always holds.
bool ThreeStampLimitLifted(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return params.m_pInstallableOptions == nullptr ||
           PdRuleIs<DtNo2RRStampConstraints>(core, params, PdNo2RRStampConstraints_e::kInstalled);
}

// All three stamps on a reverse-repeat layout: the mode's target stamp goes off. One rule per
// (own value, layout, second stamp's value, target's value), in that order.
template <typename Mode>
void ThreeStampRule(PdCoreData& core, PdConstrainedSetExParams& params) {
    using Target = typename Stamp<Mode>::ThreeStampTarget;
    using Second = typename Stamp<Target>::ThreeStampTarget;
    if (ThreeStampLimitLifted(core, params)) return;
    for (auto const own : Stamp<Mode>::sc_on) {
        for (PdLayout_e const layout : kReverseRepeatLayouts) {
            for (auto const second : Stamp<Second>::sc_on) {
                for (auto const target : Stamp<Target>::sc_on) {
                    if (PdHolds<Mode>(core, own) && PdHolds<DtLayout>(core, layout) &&
                        PdHolds<Second>(core, second)) {
                        PdChangeRule<Target>(core, params, target, Stamp<Target>::sc_nOff);
                    }
                }
            }
        }
    }
}

void DateStampRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdRunKeyedRows<DtDateStamp>(core, params, kDateStampRows);
    OutsideGoesWithTheStamp<DtDateStamp>(core, params);
    ThreeStampRule<DtDateStamp>(core, params);
}

void SetNumberingModeRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    SetNumberingRows(core, params);
    OutsideGoesWithTheStamp<DtSetNumberingMode>(core, params);
    ThreeStampRule<DtSetNumberingMode>(core, params);
}

void PageNumberingModeRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdRunKeyedRows<DtPageNumberingMode>(core, params, kPageNumberingRows);
    OutsideGoesWithTheStamp<DtPageNumberingMode>(core, params);
    ThreeStampRule<DtPageNumberingMode>(core, params);
}

template <typename Mode>
bool PrintedOnOutside(PdCoreData const& core, PdConstrainedSetExParams const&) {
    return PdHolds<typename Stamp<Mode>::PrintOnOutside>(core, Stamp<Mode>::kOutsideOn);
}

// Keyed on the layout: ring binding, one rule per layout that does not bind the set itself.
template <typename Mode>
constexpr PdKeyedRow<DtLayout> kRingBindingRows[] = {
    {kFlatLayouts,
     PdChangeRuleOf<DtRingBinding>,
     {PdRingBinding_e::kFalse},
     PdRingBinding_e::kTrue,
     PrintedOnOutside<Mode>},
};

// Printing a stamp on the outside switches the stamp on, binds the set with rings where the
// layout does not bind it, and moves the stamp off the middle of the page.
template <typename Mode>
void PrintOnOutsideRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    using S = Stamp<Mode>;
    if (PrintedOnOutside<Mode>(core, params)) {
        PdChangeRule<Mode>(core, params, S::sc_nOff, S::kOutsideMode);
    }
    PdRunKeyedRows<DtLayout>(core, params, kRingBindingRows<Mode>);
    if (PrintedOnOutside<Mode>(core, params)) {
        PdChangeRule<typename S::Position>(core, params, S::sc_nMiddle, S::kUpperLeft);
    }
}

// A stamp in the middle of the page is not printed on the outside.
template <typename Mode>
void PositionRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    using S = Stamp<Mode>;
    if (PdHolds<typename S::Position>(core, S::sc_nMiddle)) {
        PdChangeRule<typename S::PrintOnOutside>(core, params, S::kOutsideOn, S::kOutsideOff);
    }
}

}  // namespace

PD_RULES_BODY(DtDateStamp, DateStampRules)
PD_RULES_BODY(DtSetNumberingMode, SetNumberingModeRules)
PD_RULES_BODY(DtPageNumberingMode, PageNumberingModeRules)
PD_RULES_BODY(DtDatePrintOnOutside, PrintOnOutsideRules<DtDateStamp>)
PD_RULES_BODY(DtSetNumberingPrintOnOutside, PrintOnOutsideRules<DtSetNumberingMode>)
PD_RULES_BODY(DtPageNumberingPrintOnOutside, PrintOnOutsideRules<DtPageNumberingMode>)
PD_RULES_BODY(DtDatePosition, PositionRules<DtDateStamp>)
PD_RULES_BODY(DtSetNumberingPosition, PositionRules<DtSetNumberingMode>)
PD_RULES_BODY(DtPageNumberingPosition, PositionRules<DtPageNumberingMode>)
