#pragma once
// What the printer's installed options cannot serve is hidden: settings and option values.

#include "core/uistate/ui_state.h"

void PdApplyInstallableOptionUiRules(PdUiState& state, PdCoreData const& record,
                                     PdInstallableOptions const& options,
                                     PdUiStateParams const& params);
