#pragma once
// Paper-size lists for the user interface's state rules and the trays per-page panel: a kind's
// list as a vector, and the sizes that no available tray can feed.

#include <vector>

#include "core/constraints/size_catalogue.h"

// `result` := the entries of `kind`'s list without its end row. Without options `result` is
// left as it was.
void GetPaperSizeConstraintsVector(std::vector<PdPaperSizeConstraint>& result,
                                   PdInstallableOptions const* options,
                                   PdPaperSizeConstraint_e kind);

// `result` := the sizes that none of the available job trays can feed, in size order; feed
// direction 0 where neither direction can be fed, else the direction that cannot.
void PdGetTargetPaperSizesUnavailableInAllTrays(std::vector<PdPaperSizeConstraint>& result,
                                                PdInstallableOptions const* options);
