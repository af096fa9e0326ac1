#pragma once
// Lookups shared by the PPD, PostScript and PJL code generators. GetPdlCode4Enums (the code of
// an enumerated value in one output language) comes with the feature definitions.

#include <string>

#include "core/features/feature_types.h"

// The option text nearest to `value` in a list of ascending decimal texts that ends at the
// first null; a value halfway between two texts gets the later one. Empty for a list of fewer
// than two texts or a text met on the way that is not a number. T (int or unsigned int) is
// the type the texts are read as; U is the caller's value type, widened to 32 bits.
template <typename T, typename U>
std::string FindNearestValue(char const* const* texts, unsigned long count, U value);

// Whether a PJL value must be written in double quotes: anything but letters and digits, or a
// negative whole number.
bool PjlValueNeedsQuotes(std::string const& value);
