#pragma once
// What the imposition, N-up, binding, cover and finishing settings make pointless: settings
// and values disabled, layout and staple values hidden.

#include "core/uistate/ui_rule.h"

void PdApplyLayoutUiRules(PdUiState& state, PdUiRuleContext const& context);
