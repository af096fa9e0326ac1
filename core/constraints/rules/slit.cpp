// The slit positions: the other slit keeps within the slit distance of the one just set.

#include "core/constraints/feature_range.h"
#include "core/constraints/rule_frame.h"

namespace {

// The largest distance between the top and the bottom slit: 10 mm in the slit unit, rounded down
// to a multiple of 254.
unsigned int SlitDistance() {
    const auto tenMillimetres = static_cast<unsigned int>(
        TvConvertFactor<int>(10, 1, PdGetFeature<DtSlitPositionTop>().unitFactor));
    return tenMillimetres - tenMillimetres % 254;
}

// Keeps the other slit within the slit distance of the new one, on its own side.
template <typename Other>
void SlitDistanceRule(PdCoreData& core, PdConstrainedSetExParams& params, unsigned int t) {
    const unsigned int d = SlitDistance();
    const unsigned int o = core.Member<Other>().Val();
    const unsigned int distance = o > t ? o - t : t - o;
    if (!params.IsTouchable<Other>(core) || distance <= d) return;
    PdRuleSet<Other>(core, params, PdLimitToFeatureRange<Other>(o > t ? t + d : t - d));
}

}  // namespace

template <>
void ConstrainedSetEx<DtSlitPositionTop>(PdCoreData& core, DtSlitPositionTop::ConstMember_t value,
                                         PdConstrainedSetExParams& params) {
    PdRuleFrame<DtSlitPositionTop>(
        core, value, params, [&] { SlitDistanceRule<DtSlitPositionBottom>(core, params, value); });
}

template <>
void ConstrainedSetEx<DtSlitPositionBottom>(PdCoreData& core,
                                            DtSlitPositionBottom::ConstMember_t value,
                                            PdConstrainedSetExParams& params) {
    PdRuleFrame<DtSlitPositionBottom>(
        core, value, params, [&] { SlitDistanceRule<DtSlitPositionTop>(core, params, value); });
}
