#pragma once
// The order of the application's paper-size lists: the standard sizes, then the custom sizes
// from the printer, the user's, the built-in ones; each group by name without regard to case.

#include "core/model/paper_conversions.h"

bool PdPageSizeDataLess(PdPageSizeData const& a, PdPageSizeData const& b);
