#pragma once
// PostScript that runs the invocation code of the record's PPD choices, each inside a wrapper
// that keeps a failing code from ending the job or leaving operands behind.

#include <string>

#include "core/model/core_data.h"
#include "core/pdl/ppd_option_codes.h"

// One "mark { code } stopped pop cleartomark" block per PPD keyword of `table` (in key order)
// that the record's first listed choice names, then an empty line; "" when nothing matches.
// The page size keywords are never invoked.
std::string WritePpdFeatureCode(PdCoreData const& record, PpdOptionCodeTable const& table);
