#pragma once
// The printed-side checks of ring binding: the faces of the first and last sheet each allow
// their own paper sizes. Ring binding runs them in every build; the rules of the faces themselves
// are left out of the print-dialog extension's build.

#include "core/constraints/constrained_set_ex_params.h"

// While ring binding is on, for each face in force whose sizes the final page size misses:
// automatic feed, the other binding side, then the best standard target size.
void CheckPrintedSides(PdCoreData& core, PdConstrainedSetExParams& params);
