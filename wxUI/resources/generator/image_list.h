#pragma once
// The image lists: the XRC documents that name the pictures of a bundle.

#include <span>
#include <string>

#include "wxUI/resources/image_table.h"

// The XML declaration, a line break, then on one line the root `resource` (version "2.3.0.1",
// no namespace) with one `wxImage` object per name of the rows, in row order, whose text is the
// row's file beside the document ("RD80"), and a final line break.
std::string PdImageListDocument(std::span<const PdResourceImage> rows);
