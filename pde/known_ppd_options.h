#pragma once
// The PPD main keywords whose options the driver sets, each with its (keyword, choice) pairs:
// from the definitions of the record's settings in record order, then the offset option.

#include <string>
#include <utility>
#include <vector>

#include "core/features/feature_types.h"

using PdPpdOptionPairs_t = std::vector<std::pair<std::string, std::string>>;
using PdKnownPpdOptions_t = std::vector<std::pair<std::string, PdPpdOptionPairs_t>>;

// Appends the keyword with the PPD codes of the options that have one; nothing without a
// keyword or without a code.
void GetAllKnownPpdOptionsFeatureGeneric(char const* keyword, PdEnumFeature const& feature,
                                         PdKnownPpdOptions_t& result);

// Appends the keyword with the listed PPD values up to the first empty one; nothing without a
// keyword or with fewer than two values.
template <typename T>
void GetAllKnownPpdOptionsRange(PdRangeFeature<T> const& feature, PdKnownPpdOptions_t& result);

// Clears the result and appends every known option.
void PdGetAllKnownPpdOptions(PdKnownPpdOptions_t& result);
