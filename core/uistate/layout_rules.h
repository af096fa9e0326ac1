#pragma once
// What the imposition, N-up, binding, cover and finishing settings make pointless: settings
// and values disabled, layout and staple values hidden.

#include "core/uistate/ui_rule.h"

#include <span>

// The two tables PdApplyLayoutUiRules applies, the second outside plug-in mode (for tests).
std::span<PdUiRule const> PdLayoutUiRuleTable();
std::span<PdUiRule const> PdLayoutBindingUiRuleTable();

void PdApplyLayoutUiRules(PdUiState& state, PdUiRuleContext const& context);
