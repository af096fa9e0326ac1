#pragma once
// The smallest and largest paper the binder takes: 139 x 279 mm to 330.2 x 472 mm (width x
// height), in the caller's units per millimetre (1000 or 5000).

#include "util/dimension.h"

TvDimension PdGetPerfectBindMinSize(unsigned int unitsPerMillimetre);
TvDimension PdGetPerfectBindMaxSize(unsigned int unitsPerMillimetre);
