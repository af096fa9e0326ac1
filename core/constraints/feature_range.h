#pragma once
// A number brought into the range of its setting's definition.

#include "core/model/feature_of.h"
#include "util/tv_math.h"

template <typename Dt>
unsigned int PdLimitToFeatureRange(unsigned int value) {
    auto const& feature = PdGetFeature<Dt>();
    const unsigned int low = feature.minimum;
    const unsigned int high = feature.maximum;
    return TvMin(TvMax(value, low), high);
}
