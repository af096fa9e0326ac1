#pragma once
// Full bleed where the job as the record now stands no longer allows it.

#include "core/constraints/constrained_set_ex.h"

// Full bleed off, where it may change, when the zoomed document page with its allowance no longer
// fits the final page for borderless printing (plug-in mode allows it always).
void PdFullBleedOffUnlessAllowed(PdCoreData& core, PdConstrainedSetExParams& params);
