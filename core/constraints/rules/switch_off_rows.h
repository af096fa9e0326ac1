#pragma once
// The shape of the rules that take back, one setting after another, what a value of their own
// setting excludes: a row names the setting it changes (by its change rule), the values it takes
// back in the order they are tested, the value it sets and, optionally, a condition on the
// installed options.

#include <span>

#include "core/constraints/rules/finishing_rows.h"

struct PdSwitchOffRow : PdRowChangeOf {
    template <typename Dt>
    constexpr PdSwitchOffRow(PdRowChange<Dt> rowChange, PdValuesOf<Dt> const& rowFroms,
                             PdValue_t<Dt> rowTo, PdOptionsConditionFn rowCondition = nullptr)
        : PdRowChangeOf(rowChange, rowFroms, rowTo), condition(rowCondition) {}
    PdOptionsConditionFn condition;
};

// The rows that take each cover off its tray: the covers from the trays, then the post
// inserter's.
inline constexpr PdSwitchOffRow kPdFrontCoverOff{PdChangeRuleOf<DtFrontCoverTray>, kFrontCoverTrays,
                                                 PdFrontCoverTray_e::kNone};
inline constexpr PdSwitchOffRow kPdBackCoverOff{PdChangeRuleOf<DtBackCoverTray>, kBackCoverTrays,
                                                PdBackCoverTray_e::kNone};
inline constexpr PdSwitchOffRow kPdPIFrontCoverOff{PdChangeRuleOf<DtPIFrontCoverTray>,
                                                   kPIFrontCoverTrays, PdPIFrontCoverTray_e::kNone};
inline constexpr PdSwitchOffRow kPdPIBackCoverOff{PdChangeRuleOf<DtPIBackCoverTray>,
                                                  kPIBackCoverTrays, PdPIBackCoverTray_e::kNone};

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
