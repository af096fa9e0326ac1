#pragma once
// The availability rules as data: each row names a setting (or one of its values), a form and
// a condition over the record, and one loop applies a table of rows in its order.
//
//   {&PdUiTarget<DtGutter>, kPdUiWhole, PdUiRuleForm_e::Disable,
//    &PdUiIs<DtLayout, PdLayout_e::kNone, PdLayout_e::k4Repeat>}

#include <span>

#include "core/constraints/is_equal.h"
#include "core/model/setting_values.h"
#include "core/uistate/ui_state.h"

struct PdUiRuleContext {
    PdCoreData const& record;
    PdInstallableOptions const& options;
    PdUiStateParams const& params;
};

enum class PdUiRuleForm_e : unsigned char { Disable, Hide };

// The value of a row that is about the whole setting.
inline constexpr long kPdUiWhole = -1;

struct PdUiRule {
    PdDataTrait const& (*target)(PdUiRuleContext const&);
    long value;  // kPdUiWhole, or the option value
    PdUiRuleForm_e form;
    bool (*condition)(PdUiRuleContext const&);
};

template <typename Dt>
PdDataTrait const& PdUiTarget(PdUiRuleContext const& context) {
    return PdMember<Dt>(context.record, context.options);
}

// Setting or installed option Dt holds one of the values, each of its own enumeration.
template <typename Dt, auto... Values>
requires(PdValueOf<decltype(Values), Dt>&&...) bool PdUiIs(PdUiRuleContext const& context) {
    auto const value =
        static_cast<unsigned long>(PdMember<Dt>(context.record, context.options).Val());
    return ((value == static_cast<unsigned long>(Values)) || ...);
}

template <bool (*... Conditions)(PdUiRuleContext const&)>
bool PdUiAny(PdUiRuleContext const& context) {
    return (Conditions(context) || ...);
}

template <bool (*... Conditions)(PdUiRuleContext const&)>
bool PdUiAll(PdUiRuleContext const& context) {
    return (Conditions(context) && ...);
}

inline bool PdUiAlways(PdUiRuleContext const&) { return true; }

inline bool PdUiPlugInMode(PdUiRuleContext const& context) { return context.params.bPlugInMode; }

using PdUiCondition_t = bool (*)(PdUiRuleContext const&);

// The four forms as rows.
template <typename Dt>
constexpr PdUiRule PdUiDisableIf(PdUiCondition_t condition) {
    return {&PdUiTarget<Dt>, kPdUiWhole, PdUiRuleForm_e::Disable, condition};
}
template <typename Dt>
constexpr PdUiRule PdUiHideIf(PdUiCondition_t condition) {
    return {&PdUiTarget<Dt>, kPdUiWhole, PdUiRuleForm_e::Hide, condition};
}
template <typename Dt, PdValueOf<Dt> V>
constexpr PdUiRule PdUiDisableValueIf(V value, PdUiCondition_t condition) {
    return {&PdUiTarget<Dt>, static_cast<long>(value), PdUiRuleForm_e::Disable, condition};
}
template <typename Dt, PdValueOf<Dt> V>
constexpr PdUiRule PdUiHideValueIf(V value, PdUiCondition_t condition) {
    return {&PdUiTarget<Dt>, static_cast<long>(value), PdUiRuleForm_e::Hide, condition};
}

// Runs the rows in order, each in its form.
void PdApplyUiRules(PdUiState& state, std::span<PdUiRule const> rules,
                    PdUiRuleContext const& context);
