#pragma once
// Rule tables keyed on the value of the rule's own setting: a row names the values of that
// setting it applies under, the setting it changes (by its change rule), the values it takes
// back and the value it sets, and a condition on the installed options.

#include <cstddef>
#include <span>

#include "core/constraints/rules/finishing_rows.h"

// The post-inserter cover trays that rules take back.
inline constexpr PdValueList sc_frontCoverTrays = {PdPIFrontCoverTray_e::kPITray1,
                                                   PdPIFrontCoverTray_e::kPITray2};
inline constexpr PdValueList sc_backCoverTrays = {PdPIBackCoverTray_e::kPITray1,
                                                  PdPIBackCoverTray_e::kPITray2};

struct PdSettingRow {
    PdValueList whens;
    PdChangeRuleFn change;
    PdValueList froms;
    unsigned int to;
    PdOptionsConditionFn condition = nullptr;
};

// Each row in order; within a row, each of its `whens` in turn and for each all its `froms`. The
// rule's setting, the condition and the target are read afresh for every value tested.
template <typename Dt>
void PdRunSettingRows(PdCoreData& core, PdConstrainedSetExParams& params,
                      std::span<PdSettingRow const> rows) {
    for (PdSettingRow const& row : rows) {
        for (unsigned int const when : row.whens) {
            for (unsigned int const from : row.froms) {
                if (PdRuleIs<Dt>(core, params, when) &&
                    PdOptionsAllow(row.condition, core, params)) {
                    row.change(core, params, from, row.to);
                }
            }
        }
    }
}
