#pragma once
// The check that keeps crease, crease side, output order and N-to-1 together while no fold is
// chosen. The rules of face-up output, fold, N-to-1, crease and crease side run it right after
// their frame stored their value; the setting of the running rule is on the stack and stays.

#include "core/constraints/constrained_set_ex_params.h"

// Repairs a combination that is not allowed through the first alternative of its block whose
// settings may all change; changes nothing when none may.
void CheckCreaseNTo1FoldFaceUpConstraints(PdCoreData& core, PdConstrainedSetExParams& params);
