#pragma once
// Rule tables keyed on the value of the running setting: a row makes one change rule per (key,
// old value) pair, each while the running setting holds the key and the row's condition holds.
// A row walks its keys outermost, or its old values where the rule table says so.

#include <span>

#include "core/constraints/change_rule_list.h"
#include "core/constraints/rules/finishing_rows.h"

// The condition of those rows: the post inserter is installed.
inline bool PdPostInserterInstalled(PdCoreData const& core,
                                    PdConstrainedSetExParams const& params) {
    return PdRuleIs<DtPostInserter>(core, params, PdPostInserter_e::kCV_PI10);
}

enum class PdKeyedRowOrder { ByKey, ByOldValue };

// A row of a table keyed on setting DtKey: its keys are values of DtKey only.
template <typename DtKey>
struct PdKeyedRow : PdRowChangeOf {
    template <typename Dt>
    constexpr PdKeyedRow(PdValuesOf<DtKey> const& rowKeys, PdRowChange<Dt> rowChange,
                         PdValuesOf<Dt> const& rowFroms, PdValue_t<Dt> rowTo,
                         PdOptionsConditionFn rowCondition = nullptr,
                         PdKeyedRowOrder rowOrder = PdKeyedRowOrder::ByKey)
        : PdRowChangeOf(rowChange, rowFroms, rowTo),
          keys(rowKeys),
          condition(rowCondition),
          order(rowOrder) {}
    PdValuesOf<DtKey> keys;
    PdOptionsConditionFn condition;
    PdKeyedRowOrder order;
};

// Each row in order; the running setting, the condition and the target are read afresh for
// every (key, old value) pair.
template <typename DtKey>
void PdRunKeyedRows(PdCoreData& core, PdConstrainedSetExParams& params,
                    std::span<PdKeyedRow<DtKey> const> rows) {
    for (PdKeyedRow<DtKey> const& row : rows) {
        auto const rule = [&](PdValue_t<DtKey> key, unsigned int from) {
            if (PdHolds<DtKey>(core, key) && PdOptionsAllow(row.condition, core, params)) {
                row.change(core, params, from, row.to);
            }
        };
        if (row.order == PdKeyedRowOrder::ByOldValue) {
            for (unsigned int const from : row.froms) {
                for (PdValue_t<DtKey> const key : row.keys) rule(key, from);
            }
        } else {
            for (PdValue_t<DtKey> const key : row.keys) {
                for (unsigned int const from : row.froms) rule(key, from);
            }
        }
    }
}
