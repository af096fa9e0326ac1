#pragma once
// The binding side kept in line with the page, as the layout and N-up rules both do it.

#include "core/constraints/constrained_set_ex_params.h"

// For booklet and adhesive binding: a top binding on a page whose sheet is turned the other way
// (or a side binding where a top one belongs) goes to its best other side.
void MatchBindingToOrientation(PdCoreData& core, PdConstrainedSetExParams& params);

// When the binding side matters for the finishing: a fixed feed direction that does not suit
// the binding goes back to automatic or, with a main paper profile, the binding follows the
// feed of the final page.
void MatchBindingToFinalPage(PdCoreData& core, PdConstrainedSetExParams& params);
