#pragma once
// The pixels the build draws for one row of the image table.

#include <vector>

#include "wxUI/resources/image_table.h"

// Row by row: the row's pictogram rendered by librsvg where pictograms.def has one, else the
// placeholder of PdPlaceholderPixelAt. Grey kinds come out grey, kinds without alpha opaque on
// white, and kinds with alpha keep the four corner pixels clear (the toolkit drops an alpha plane
// that is opaque everywhere). Throws std::runtime_error when librsvg refuses a document.
std::vector<PdPlaceholderPixel> PdResourcePixels(const PdResourceImage& image);
