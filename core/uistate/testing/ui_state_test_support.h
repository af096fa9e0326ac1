#pragma once
// What the rule tests of the UI state share: settings named by their types, so that a misspelt
// setting or a value of another setting does not compile, and one evaluation of a rule set.

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "core/model/core_data_members.h"
#include "core/model/feature_of.h"
#include "core/model/testing/case_value.h"
#include "core/uistate/ui_rule.h"

// The name of the installed option whose definition is `feature`.
inline char const* PdUiInstalledOptionName(PdEnumFeature const& feature) {
    for (PdNamedFeature const& named : PdAllFeatures())
        if (named.feature.AsEnum() == &feature) return named.name;
    return "an installed option";
}

// A setting a case is about, or one value of it: made only by PdUiWhole and PdUiValue.
class PdUiCaseTarget {
public:
    // The setting in `context`: its member of the record, or the installed option.
    PdDataTrait const& Setting(PdUiRuleContext const& context) const { return m_setting(context); }
    // The record's entry of the setting; null for an installed option.
    PdCoreDataMember const* Member() const { return m_member; }
    // kPdUiWhole, or the value's number.
    long Value() const { return m_value; }
    char const* Name() const { return m_name; }

    friend std::ostream& operator<<(std::ostream& out, PdUiCaseTarget const& target) {
        return out << target.Name() << " " << target.Value();
    }

    template <typename Dt>
    friend PdUiCaseTarget PdUiWhole();
    template <typename Dt, PdCaseValueOf<Dt> V>
    friend PdUiCaseTarget PdUiValue(V value);

private:
    template <typename Dt>
    static PdUiCaseTarget Of(long value) {
        if constexpr (std::is_same_v<typename Dt::CoreData_t, PdInstallableOptions>) {
            return {&PdUiTarget<Dt>, nullptr, PdUiInstalledOptionName(PdGetFeature<Dt>()), value};
        } else {
            PdCoreDataMember const& member = PdGetCoreDataMember<Dt>();
            return {&PdUiTarget<Dt>, &member, member.name, value};
        }
    }
    PdUiCaseTarget(PdDataTrait const& (*setting)(PdUiRuleContext const&),
                   PdCoreDataMember const* member, char const* name, long value)
        : m_setting(setting), m_member(member), m_name(name), m_value(value) {}

    PdDataTrait const& (*m_setting)(PdUiRuleContext const&);
    PdCoreDataMember const* m_member;
    char const* m_name;
    long m_value;
};

// Setting Dt as a whole.
template <typename Dt>
PdUiCaseTarget PdUiWhole() {
    return PdUiCaseTarget::Of<Dt>(kPdUiWhole);
}

// One value of setting Dt: its own enumerator, or the number of a numeric or text setting.
template <typename Dt, PdCaseValueOf<Dt> V>
PdUiCaseTarget PdUiValue(V value) {
    if constexpr (std::is_enum_v<V>) {
        return PdUiCaseTarget::Of<Dt>(static_cast<long>(PdNumberOf(value)));
    } else {
        return PdUiCaseTarget::Of<Dt>(static_cast<long>(value));
    }
}

// Several settings, each as a whole.
template <typename... Dt>
std::vector<PdUiCaseTarget> PdUiWholes() {
    return {PdUiWhole<Dt>()...};
}

// Several values of one setting Dt.
template <typename Dt, PdCaseValueOf<Dt>... V>
std::vector<PdUiCaseTarget> PdUiValues(V... values) {
    return {PdUiValue<Dt>(values)...};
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

// Whether the rules disabled (or hid) the case's setting or value in `context`.
inline bool PdUiIsOff(PdUiState const& state, PdUiRuleForm_e form, PdUiCaseTarget const& target,
                      PdUiRuleContext const& context) {
    return PdUiIsOff(state, form, target.Setting(context), target.Value());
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

    void Mark(PdUiCaseTarget const& target, PdUiRuleContext const& on, PdUiRuleContext const* off) {
        PdDataTrait const& setting = target.Setting(on);
        for (std::size_t i = 0; i < m_rules.size(); ++i) {
            PdUiRule const& rule = *m_rules[i];
            if (rule.value != target.Value() || rule.target(on) != setting) continue;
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
