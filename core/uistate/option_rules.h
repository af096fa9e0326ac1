#pragma once
// What the printer's installed options cannot serve is hidden: settings and option values.

#include "core/uistate/ui_state.h"

#include <span>

#include "core/uistate/ui_rule.h"

// The two tables PdApplyInstallableOptionUiRules applies, the tray rows second (for tests).
std::span<PdUiRule const> PdInstallableOptionUiRuleTable();
std::span<PdUiRule const> PdInstallableOptionTrayUiRuleTable();

void PdApplyInstallableOptionUiRules(PdUiState& state, PdCoreData const& record,
                                     PdInstallableOptions const& options,
                                     PdUiStateParams const& params);
