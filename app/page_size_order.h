#pragma once
// The order of the application's paper-size lists: the standard sizes, then the custom sizes
// from the printer, the user's, the built-in ones; each group by name without regard to case.

#include <list>

#include "core/model/paper_conversions.h"

bool PdPageSizeDataLess(PdPageSizeData const& a, PdPageSizeData const& b);
// Sorts the list in that order, as a stable sort by PdPageSizeDataLess would, decoding each name
// once.
void PdSortPageSizes(std::list<PdPageSizeData>& list);
