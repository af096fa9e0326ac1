#pragma once
// Every change a user can make to a setting with rules: the setting and one of its pass values.

#include <utility>
#include <vector>

#include "core/constraints/rule_bodies.h"
#include "core/constraints/testing/every_value.h"
#include "core/model/core_data_members.h"

struct PdRuleChange {
    PdCoreDataMember const* member;
    PdPassValue value;
};

inline std::vector<PdRuleChange> const& PdEveryRuleChange() {
    static std::vector<PdRuleChange> const s_changes = [] {
        std::vector<PdRuleChange> changes;
        for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
            if (!PdHasRuleBody(member)) continue;
            for (PdPassValue& value : PdPassValuesOf(member)) {
                changes.push_back({&member, std::move(value)});
            }
        }
        return changes;
    }();
    return s_changes;
}
