#pragma once
// The page-size repairs that duplex and face-up output share: for each combination of duplex,
// output order and heavy media whose size list forbids the final page size, the feed direction,
// the binding side, the other of the two settings and last a target paper size give way.

#include "core/constraints/constrained_set_ex_params.h"

// DtGiveWay is DtDuplex or DtFaceUp: the setting that may turn the other way (the rule's own
// setting is on the stack). The current tray's weight is read once before the mid-heavy group
// and once before the "Thick9" groups.
template <typename DtGiveWay>
void ResolveOutputOrderPaperSizes(PdCoreData& core, PdConstrainedSetExParams& params);
