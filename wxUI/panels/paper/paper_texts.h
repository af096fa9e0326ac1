#pragma once
// The texts of the Paper panel's lists: option labels, weights in a weight unit, lengths and the
// names the printer sent.

#include <wx/string.h>

#include <cstddef>

#include "core/features/feature_types.h"

class PrinterDriverApp;

// The option's label in the user's language; the default option's for a value past the options.
wxString PdPaperOptionLabel(PrinterDriverApp& app, PdEnumFeature const& feature,
                            unsigned long value);
// The weight's label in the weight unit, the unit's text cut off its end: "62-74 g/m²" with the
// unit "g/m²" reads "62-74".
wxString PdPaperWeightText(PrinterDriverApp& app, PdEnumFeature const& weightFeature,
                           unsigned long weight, PdEnumFeature const& unitFeature,
                           unsigned long unit);
// A length in micrometres as millimetres with one decimal, or as inches with two; empty for 0.
wxString PdPaperLengthText(unsigned long micrometres, bool inches);
// A text field of `size` bytes (its terminator included) as the printer sent it: up to its
// terminator or `size` - 1 bytes, a character cut off at the end left out, any byte of text that
// is not UTF-8 shown as "?".
wxString PdPaperFieldText(char const* field, std::size_t size);
