// The rules of the four crease positions: a position pushes its neighbours away until every
// used position lies at least one millimetre below the next; a position that cannot make room
// above it lowers the number of creases instead.

#include "core/constraints/rules/crease_positions.h"
#include "core/model/feature_of.h"

namespace {

constexpr PdCrease_e kCreaseCounts[] = {PdCrease_e::kOff, PdCrease_e::k1Piece, PdCrease_e::k2Pieces,
                                        PdCrease_e::k3Pieces, PdCrease_e::k4Pieces};

// Position n + 1 one millimetre above `value` (position n's new value), within its range; where
// it cannot go, n creases at most.
template <unsigned int n>
void MakeRoomAbove(PdCoreData& core, PdConstrainedSetExParams& params, unsigned int value) {
    using Next = PdCreasePosition_t<n + 1>;
    if (!params.IsTouchable<Next>(core)) return;
    unsigned int const gap = PdCreasePositionGap();
    unsigned int const next = core.Member<Next>().Val();
    if (next > value && next - value >= gap) return;
    unsigned int const moved = PdCreasePositionWithin<Next>(std::int64_t{value} + gap);
    if (moved > value && moved - value >= gap) {
        PdRuleSet<Next>(core, params, moved);
        return;
    }
    for (unsigned int count = n + 1; count <= 4; ++count) {
        PdChangeRule<DtCrease>(core, params, kCreaseCounts[count], kCreaseCounts[n]);
    }
}

template <unsigned int n>
void CreasePositionRules(PdCoreData& core, PdConstrainedSetExParams& params, unsigned int value) {
    if constexpr (n < 4) MakeRoomAbove<n>(core, params, value);
    if constexpr (n > 1) PdKeepCreasePositionBelow<PdCreasePosition_t<n - 1>>(core, params, value);
}

}  // namespace

unsigned int PdCreasePositionGap() {
    return TvConvertFactor(1u, 1u, PdGetFeature<DtCreasePosition1Value>().unitFactor);
}

template <>
void ConstrainedSetEx<DtCreasePosition1Value>(PdCoreData& core,
                                              DtCreasePosition1Value::ConstMember_t value,
                                              PdConstrainedSetExParams& params) {
    PdRuleFrame<DtCreasePosition1Value>(core, value, params,
                                        [&] { CreasePositionRules<1>(core, params, value); });
}

template <>
void ConstrainedSetEx<DtCreasePosition2Value>(PdCoreData& core,
                                              DtCreasePosition2Value::ConstMember_t value,
                                              PdConstrainedSetExParams& params) {
    PdRuleFrame<DtCreasePosition2Value>(core, value, params,
                                        [&] { CreasePositionRules<2>(core, params, value); });
}

template <>
void ConstrainedSetEx<DtCreasePosition3Value>(PdCoreData& core,
                                              DtCreasePosition3Value::ConstMember_t value,
                                              PdConstrainedSetExParams& params) {
    PdRuleFrame<DtCreasePosition3Value>(core, value, params,
                                        [&] { CreasePositionRules<3>(core, params, value); });
}

template <>
void ConstrainedSetEx<DtCreasePosition4Value>(PdCoreData& core,
                                              DtCreasePosition4Value::ConstMember_t value,
                                              PdConstrainedSetExParams& params) {
    PdRuleFrame<DtCreasePosition4Value>(core, value, params,
                                        [&] { CreasePositionRules<4>(core, params, value); });
}
