#pragma once
// The picture of one table row as PNG bytes.

#include <string>

#include "wxUI/resources/image_table.h"

// The pixels of PdResourcePixels in the row's colour type, 8 bits per channel (a palette's
// indexes as few as its colours need), not interlaced, no time or text chunk: the same bytes on
// every build. Throws std::runtime_error when libpng refuses.
std::string PdEncodeResourcePng(const PdResourceImage& image);
