#pragma once
// The four crease positions keep at least one millimetre between neighbours. Positions are
// computed in 64 bits, saturated to the 32 bits of the record and then brought into the range of
// the position they are for: a value below the gap or near the top of the type never wraps.

#include <cstdint>
#include <limits>
#include <tuple>

#include "core/constraints/feature_range.h"
#include "core/constraints/rule_frame.h"

// Position n (1 to 4) as its setting.
template <unsigned int n>
using PdCreasePosition_t =
    std::tuple_element_t<n - 1, std::tuple<DtCreasePosition1Value, DtCreasePosition2Value,
                                           DtCreasePosition3Value, DtCreasePosition4Value>>;

// One millimetre in the unit of the positions.
unsigned int PdCreasePositionGap();

// `value` saturated to 0 ... 2^32 - 1, then limited to the range of position Dt.
template <typename Dt>
unsigned int PdCreasePositionWithin(std::int64_t value) {
    constexpr std::int64_t sc_nTop = std::numeric_limits<std::uint32_t>::max();
    std::int64_t const saturated = value < 0 ? 0 : (value > sc_nTop ? sc_nTop : value);
    return PdLimitToFeatureRange<Dt>(static_cast<unsigned int>(saturated));
}

// When position Dt may change and does not lie a gap below `reference`: Dt := reference - gap,
// within its range.
template <typename Dt>
void PdKeepCreasePositionBelow(PdCoreData& core, PdConstrainedSetExParams& params,
                               unsigned int reference) {
    if (!params.IsTouchable<Dt>(core)) return;
    unsigned int const gap = PdCreasePositionGap();
    unsigned int const position = core.Member<Dt>().Val();
    if (position < reference && reference - position >= gap) return;
    PdRuleSet<Dt>(core, params,
                  PdCreasePositionWithin<Dt>(std::int64_t{reference} - std::int64_t{gap}));
}
