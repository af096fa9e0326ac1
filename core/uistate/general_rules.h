#pragma once
// The general availability rules of the UI state, in one pass over the record.

#include "core/uistate/ui_state.h"

void PdApplyGeneralUiRules(PdUiState& state, PdCoreData const& record,
                           PdInstallableOptions const& options, PdUiStateParams const& params);
