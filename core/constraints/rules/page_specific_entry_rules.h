#pragma once
// What one entry of the per-page tray list takes back of the job's settings: perfect binding,
// crease, slit and output where the entry's tray or finishing rules them out, the body punch
// following the entry's, covers and poster printing for a blank sheet, face-up output and duplex
// for the entry's paper, colour for coloured tab text. The entry itself is never changed.

#include "core/constraints/constrained_set_ex_params.h"
#include "core/model/tray_data.h"

void PdApplyPageSpecificEntryRules(PdCoreData& core, PdConstrainedSetExParams& params,
                                   PdRangeOf<PdTrayData> const& entry);
