#pragma once
// The check that keeps crease, crease side, face-up output and N-to-1 order consistent while no
// fold is chosen. The rules of face-up, fold, N-to-1, crease and crease side run it right after
// storing their value.

#include "core/constraints/constrained_set_ex_params.h"

void CheckCreaseNTo1FoldFaceUpConstraints(PdCoreData& record, PdConstrainedSetExParams& params);
