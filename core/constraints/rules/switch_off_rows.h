#pragma once
// The shape of the rules that take back, one setting after another, what a value of their own
// setting excludes: a row names the setting it changes (by its change rule), the values it takes
// back in the order they are tested, the value it sets and, optionally, a condition on the
// installed options.

#include <span>

#include "core/constraints/rules/finishing_rows.h"

// Every layout but "None", in the order of their values.
inline constexpr PdValueList kEveryLayout = {PdLayout_e::kAdhBinding,
                                             PdLayout_e::kBooklet,
                                             PdLayout_e::k2in1,
                                             PdLayout_e::k4in1Horizontal,
                                             PdLayout_e::k4in1Vertical,
                                             PdLayout_e::k2Repeat,
                                             PdLayout_e::k2RepeatReverseLeft,
                                             PdLayout_e::k2RepeatReverseRight,
                                             PdLayout_e::k2RepeatReverseTop,
                                             PdLayout_e::k2RepeatReverseBottom,
                                             PdLayout_e::k4Repeat,
                                             PdLayout_e::k8Repeat};

// Every layout but the booklet, "None" first.
inline constexpr PdValueList kLayoutsButBooklet = {PdLayout_e::kNone,
                                                   PdLayout_e::kAdhBinding,
                                                   PdLayout_e::k2in1,
                                                   PdLayout_e::k4in1Horizontal,
                                                   PdLayout_e::k4in1Vertical,
                                                   PdLayout_e::k2Repeat,
                                                   PdLayout_e::k2RepeatReverseLeft,
                                                   PdLayout_e::k2RepeatReverseRight,
                                                   PdLayout_e::k2RepeatReverseTop,
                                                   PdLayout_e::k2RepeatReverseBottom,
                                                   PdLayout_e::k4Repeat,
                                                   PdLayout_e::k8Repeat};

// Every N-up value but "None", in the order of their values.
inline constexpr PdValueList kUpsInOrder = {
    PdNUpCount_e::k2, PdNUpCount_e::k2Reverse, PdNUpCount_e::k4,  PdNUpCount_e::k4Reverse,
    PdNUpCount_e::k6, PdNUpCount_e::k6Reverse, PdNUpCount_e::k8,  PdNUpCount_e::k8Reverse,
    PdNUpCount_e::k9, PdNUpCount_e::k9Reverse, PdNUpCount_e::k16, PdNUpCount_e::k16Reverse};

// Every N-up value but "None", the forward ones first.
inline constexpr PdValueList kUpsForwardFirst = {
    PdNUpCount_e::k2,        PdNUpCount_e::k4,        PdNUpCount_e::k6,
    PdNUpCount_e::k8,        PdNUpCount_e::k9,        PdNUpCount_e::k16,
    PdNUpCount_e::k2Reverse, PdNUpCount_e::k4Reverse, PdNUpCount_e::k6Reverse,
    PdNUpCount_e::k8Reverse, PdNUpCount_e::k9Reverse, PdNUpCount_e::k16Reverse};

struct PdSwitchOffRow : PdRowChangeOf {
    template <typename Dt>
    constexpr PdSwitchOffRow(PdRowChange<Dt> rowChange, PdValuesOf<Dt> const& rowFroms,
                             PdValue_t<Dt> rowTo, PdOptionsConditionFn rowCondition = nullptr)
        : PdRowChangeOf(rowChange, rowFroms, rowTo), condition(rowCondition) {}
    PdOptionsConditionFn condition;
};

// The rows that take each cover off its tray: the covers from the trays, then the post
// inserter's.
inline constexpr PdSwitchOffRow kPdFrontCoverOff{
    PdChangeRuleOf<DtFrontCoverTray>,
    {PdFrontCoverTray_e::kTray1, PdFrontCoverTray_e::kTray2, PdFrontCoverTray_e::kTray3,
     PdFrontCoverTray_e::kTray4, PdFrontCoverTray_e::kTray5, PdFrontCoverTray_e::kMBT},
    PdFrontCoverTray_e::kNone};
inline constexpr PdSwitchOffRow kPdBackCoverOff{
    PdChangeRuleOf<DtBackCoverTray>,
    {PdBackCoverTray_e::kTray1, PdBackCoverTray_e::kTray2, PdBackCoverTray_e::kTray3,
     PdBackCoverTray_e::kTray4, PdBackCoverTray_e::kTray5, PdBackCoverTray_e::kMBT},
    PdBackCoverTray_e::kNone};
inline constexpr PdSwitchOffRow kPdPIFrontCoverOff{
    PdChangeRuleOf<DtPIFrontCoverTray>,
    {PdPIFrontCoverTray_e::kPITray1, PdPIFrontCoverTray_e::kPITray2},
    PdPIFrontCoverTray_e::kNone};
inline constexpr PdSwitchOffRow kPdPIBackCoverOff{
    PdChangeRuleOf<DtPIBackCoverTray>,
    {PdPIBackCoverTray_e::kPITray1, PdPIBackCoverTray_e::kPITray2},
    PdPIBackCoverTray_e::kNone};

// The rows in order, each of its values in turn; every single check tests `on` again, since an
// earlier check may have changed what it reads.
template <typename On>
void PdRunSwitchOffRows(PdCoreData& core, PdConstrainedSetExParams& params,
                        std::span<PdSwitchOffRow const> rows, On&& on) {
    for (PdSwitchOffRow const& row : rows) {
        for (unsigned int const from : row.froms) {
            if (on() && PdOptionsAllow(row.condition, core, params)) {
                row.change(core, params, from, row.to);
            }
        }
    }
}
