#pragma once
// The closing check of the rules whose setting can rule out per-page settings: repairs every
// entry of the record's per-page list against the job's settings and stores the list again,
// through its rule, when anything changed.

#include "core/constraints/constrained_set_ex_params.h"

void CheckPpsConstraints(PdCoreData& core, PdConstrainedSetExParams& params);
