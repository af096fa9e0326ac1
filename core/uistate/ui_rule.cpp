#include "core/uistate/ui_rule.h"

void PdApplyUiRules(PdUiState& state, std::span<PdUiRule const> rules,
                    PdUiRuleContext const& context) {
    for (PdUiRule const& rule : rules) {
        PdDataTrait const& target = rule.target(context);
        bool const condition = rule.condition(context);
        bool const disable = rule.form == PdUiRuleForm_e::Disable;
        if (rule.value == kPdUiWhole) {
            if (disable) {
                state.DisableIf(target, condition);
            } else {
                state.HideIf(target, condition);
            }
            continue;
        }
        auto const value = static_cast<unsigned long>(rule.value);
        if (disable) {
            state.DisableValueIf(target, value, condition);
        } else {
            state.HideValueIf(target, value, condition);
        }
    }
}
