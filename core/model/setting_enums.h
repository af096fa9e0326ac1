#pragma once
// The enumeration of every enumerated setting and installable option, Pd<Name>_e, with one
// enumerator per option of its feature definition (PdStaple_e::k1StapleLeft). The build
// generates them from the definitions; the storage stays the record's, any value fits.

#include "core/model/setting_enum_values.h"

// The page size that means custom or none: one past the page-size options.
inline constexpr auto kNoPageSize = pd_enum_PageSize::kOnePastTheOptions;
// The trim-line size of a page size without one of its own: one past the trim-line options.
inline constexpr auto kNoTrimLineSize = pd_enum_TrimLineSize::kOnePastTheOptions;
