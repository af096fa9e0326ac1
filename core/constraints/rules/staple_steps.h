#pragma once
// The staple orders the finishing rules test in, and the later steps of the staple rule, each in
// a file of its own.

#include "core/constraints/rules/finishing_rows.h"

// The page-size remedies of stapling with a Z-fold, duplex, simplex or holes.
void ResolveStaplePaperSizeConstraints(PdCoreData& core, PdConstrainedSetExParams& params);

// The media checks of stapling and Z-folding on the tray in use.
void ResolveStapleMediaConstraints(PdCoreData& core, PdConstrainedSetExParams& params);
