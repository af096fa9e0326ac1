#pragma once
// The label and the keyword of an enumerated setting's option.

#include "core/features/feature_types.h"

// The label text id of the option at `index`; of the default option when the index names no
// option; -1 when the feature has no options at all.
unsigned long PdGetOptionLabelId(PdEnumFeature const& feature, unsigned long index);

// The keyword of the option at `index`, as a setting held as text stores it: the option's first
// output-language code; null when the index names no option or the option has no code.
char const* PdGetOptionKeyword(PdEnumFeature const& feature, unsigned long index);
