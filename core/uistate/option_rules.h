#pragma once
// What the printer's installed options cannot serve is hidden: settings and option values.

#include "core/uistate/ui_state.h"

#include <span>

#include "core/uistate/ui_rule.h"

// The rows PdApplyInstallableOptionUiRules applies before the tray rows, in order (for tests).
std::span<PdUiRule const> PdInstallableOptionUiRuleTable();

void PdApplyInstallableOptionUiRules(PdUiState& state, PdCoreData const& record,
                                     PdInstallableOptions const& options,
                                     PdUiStateParams const& params);
