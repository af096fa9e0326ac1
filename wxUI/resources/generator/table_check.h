#pragma once
// The checks the build runs on the image table before it draws a picture.

#include <span>
#include <string>
#include <vector>

#include "wxUI/resources/image_table.h"

// One message per fault, empty for a sound table: a name given twice, a name of other characters
// than letters, digits, "_" and ".", a side below 1, a file number out of sequence within its
// bundle, a size that differs from a fixed size or a fixed size whose name is missing, and a size
// of our own outside the range of the panel pictures (15 x 15 up to 390 x 328 pixels, no side above
// 390).
std::vector<std::string> PdCheckImageTable(std::span<const PdResourceImage> images,
                                           std::span<const PdFixedImageSize> fixedSizes);
