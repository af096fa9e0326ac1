#pragma once
// The paper in use limits finishing and output: each value that neither the current media nor
// the automatic tray's media allows is disabled, unless it is the value in use.

#include "core/uistate/ui_rule.h"

void PdApplyMediaUiRules(PdUiState& state, PdUiRuleContext const& context);

// Media descriptions the rules made on this thread, for tests of their laziness.
unsigned long PdGetUiMediaDescriptionCount();
