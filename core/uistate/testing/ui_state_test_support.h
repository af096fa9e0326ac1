#pragma once
// What the rule tests of the UI state share: settings by name, so that case tables read like
// the rule tables, and one evaluation of a rule set.

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/core_data_members.h"
#include "core/uistate/ui_rule.h"

// The entry of the setting with the name; fails the test when there is none.
inline PdCoreDataMember const* PdUiMemberByName(std::string_view name) {
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        if (name == member.name) return &member;
    ADD_FAILURE() << "no setting " << name;
    return nullptr;
}

// The member of `record` with the name.
inline PdDataTrait const& PdUiSettingByName(PdCoreData const& record, std::string_view name) {
    PdCoreDataMember const* member = PdUiMemberByName(name);
    return member ? member->trait(record) : gc_invalidDataTrait;
}

// Whether the rules disabled (or hid) the setting, or one value of it when value >= 0.
inline bool PdUiIsOff(PdUiState const& state, PdUiRuleForm_e form, PdDataTrait const& setting,
                      long value) {
    bool const disable = form == PdUiRuleForm_e::Disable;
    if (value < 0) return disable ? !state.IsEnabled(setting) : !state.IsShown(setting);
    auto const option = static_cast<unsigned long>(value);
    return disable ? !state.IsOptionEnabled(setting, option)
                   : !state.IsOptionShown(setting, option);
}

// Which rows of the rule tables the cases of a test reach. A case about a setting (or one value
// of it) reaches a row of that setting and value when the case's `on` context makes the row's
// condition true and its `off` context, when it has one, false, and when the tables without
// that row would leave the setting (value) on in `on`: another row with the same effect would
// hide the row's removal from the case. A row that no case reaches is a rule whose removal no
// test would notice.
class PdUiRowReach {
public:
    explicit PdUiRowReach(std::initializer_list<std::span<PdUiRule const>> tables) {
        for (std::span<PdUiRule const> table : tables)
            for (PdUiRule const& rule : table) m_rules.push_back(&rule);
        m_reached.assign(m_rules.size(), false);
    }

    void Mark(std::string_view setting, long value, PdUiRuleContext const& on,
              PdUiRuleContext const* off) {
        for (std::size_t i = 0; i < m_rules.size(); ++i) {
            PdUiRule const& rule = *m_rules[i];
            if (rule.value != value || TargetName(rule, on) != setting) continue;
            if (rule.condition(on) && (off == nullptr || !rule.condition(*off)) &&
                !IsOffWithout(rule, on))
                m_reached[i] = true;
        }
    }

    // The rows no case reached, one "setting value" line each.
    std::string Unreached(PdUiRuleContext const& context) const {
        std::string lines;
        for (std::size_t i = 0; i < m_rules.size(); ++i) {
            if (m_reached[i]) continue;
            lines += "row " + std::to_string(i) + ": " + TargetName(*m_rules[i], context) + " " +
                     std::to_string(m_rules[i]->value) + "\n";
        }
        return lines;
    }

private:
    // Whether the tables in their order, all but `skipped`, turn its setting (value) off.
    bool IsOffWithout(PdUiRule const& skipped, PdUiRuleContext const& context) const {
        PdUiState state;
        for (PdUiRule const* rule : m_rules)
            if (rule != &skipped) PdApplyUiRules(state, {rule, 1}, context);
        return PdUiIsOff(state, skipped.form, skipped.target(context), skipped.value);
    }

    static std::string TargetName(PdUiRule const& rule, PdUiRuleContext const& context) {
        PdCoreDataMember const* member = PdFindCoreDataMember(context.record, rule.target(context));
        return member != nullptr ? member->name : "an installed option";
    }

    std::vector<PdUiRule const*> m_rules;
    std::vector<bool> m_reached;
};
