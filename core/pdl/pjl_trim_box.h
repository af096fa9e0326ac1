#pragma once
// The trim line: a printed frame along the trim box with its size, bleed margin, colour and
// width. Writes only; reading a header changes nothing.

#include <string>

#include "core/pdl/pjl_special.h"

PjlPlainConverter_t ConvertPjlTrimBox;

// The paper-size word of a trim-line size; "CUSTOM" for the custom and unknown sizes.
std::string PjlTrimBoxSizeWord(PdTrimLineSize_e trimLineSize);
