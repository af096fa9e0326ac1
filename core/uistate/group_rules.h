#pragma once
// The detail settings of a group are disabled while its switch is off: per-page repeat, image
// shift, cut marks and trim line, stamps and numbering, colour mapping, job information,
// screening, colour management, output method, PDF output, authentication and account
// tracking, tabs, forms and secure printing. Some follow what the printer reported or the
// application's preferences.

#include "core/uistate/ui_rule.h"

#include <span>

// The rows PdApplyGroupUiRules applies, in order (for tests).
std::span<PdUiRule const> PdGroupUiRuleTable();

void PdApplyGroupUiRules(PdUiState& state, PdUiRuleContext const& context);
