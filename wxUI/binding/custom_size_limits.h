#pragma once
// The sizes a custom trim line and a perfect-binding cover may take, width by height, in units
// of 1/`factor` mm: the trim line 90 x 148 mm to 330.2 x 1200 mm (1600 x 2100 mm while a
// plug-in host is served), the cover 139 x 279 mm to 330.2 x 472 mm.

#include "util/dimension.h"

TvDimension PdGetTrimLineCustomSizeMin(unsigned int factor);
TvDimension PdGetTrimLineCustomSizeMax(unsigned int factor);
TvDimension PdGetTrimLineCustomSizeMaxForPlugIn(unsigned int factor);
TvDimension PdGetPerfectBindCoverSizeMin(unsigned int factor);
TvDimension PdGetPerfectBindCoverSizeMax(unsigned int factor);
