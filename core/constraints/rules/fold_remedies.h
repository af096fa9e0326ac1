#pragma once
// The fold rule's closing repairs: the paper sizes each fold kind takes, then the media of the
// tray in use against the folder's limits.

#include "core/constraints/constrained_set_ex_params.h"

// Feed direction, binding side, (for a stapled Z-fold) the staple and last the target paper
// size, per fold kind, while the final page size is not allowed for the fold.
void RunFoldPageSizeRemedies(PdCoreData& core, PdConstrainedSetExParams& params);

// The fold, its crease or staple gives way, or the job moves to the automatic tray, where the
// media of the tray in use do not suit the fold; a Z-fold without staples may take one.
void RunFoldCurrentMediaChecks(PdCoreData& core, PdConstrainedSetExParams& params);
