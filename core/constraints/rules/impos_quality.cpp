// The rule of the imposition quality: high quality imposes the pages as a booklet, one page per
// side, and normal quality leaves no gutter between the two pages of a 2-in-1 sheet; either may
// leave no room for full bleed.

#include "core/constraints/pps_constraints.h"
#include "core/constraints/rules/full_bleed_allowed.h"
#include "core/constraints/rules/switch_off_rows.h"

namespace {

constexpr PdSwitchOffRow kBookletRows[] = {
    {PdChangeRuleOf<DtLayout>,
     {PdLayout_e::kNone, PdLayout_e::k4in1Horizontal, PdLayout_e::k4in1Vertical,
      PdLayout_e::k2Repeat, PdLayout_e::k4Repeat, PdLayout_e::k8Repeat},
     PdLayout_e::kBooklet},
};

constexpr PdSwitchOffRow kOnePageRows[] = {
    {PdChangeRuleOf<DtNUpCount>, kUpsInOrder, PdNUpCount_e::k1},
};

void ImposQualityRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    auto const high = [&] {
        return PdRuleIs<DtImposQuality>(core, params, PdImposQuality_e::kHigh);
    };
    PdRunSwitchOffRows(core, params, kBookletRows, high);
    if (PdRuleIs<DtImposQuality>(core, params, PdImposQuality_e::kNormal) &&
        PdRuleIs<DtLayout>(core, params, PdLayout_e::k2in1)) {
        PdForceSet<DtGutter>(core, params, 0);
    }
    PdRunSwitchOffRows(core, params, kOnePageRows, high);
    PdFullBleedOffUnlessAllowed(core, params);
}

}  // namespace

template <>
void ConstrainedSetEx<DtImposQuality>(PdCoreData& core, DtImposQuality::ConstMember_t value,
                                      PdConstrainedSetExParams& params) {
    PdRuleFrame<DtImposQuality>(
        core, value, params, [&] { ImposQualityRules(core, params); },
        [&] { CheckPpsConstraints(core, params); });
}
