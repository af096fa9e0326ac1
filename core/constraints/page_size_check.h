#pragma once
// The final page-size check that the rules of the settings deciding the printed size run: full
// bleed off where the page set-up does not allow it, then the final page size held against the
// limits of tray, finishing, duplex, output order and output bin, each repaired in turn.

#include "core/constraints/constrained_set_ex_params.h"

// Acts only through the settings' rules; pushes nothing on the stack and reports nothing.
void CheckPageSizeConstraints(PdCoreData& core, PdConstrainedSetExParams& params);
