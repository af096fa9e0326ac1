// Glossy output: media that glossy mode cannot print on send the job to the automatic tray, or,
// where the tray cannot change, switch glossy mode off.

#include "core/constraints/media_resolution.h"
#include "core/constraints/pps_constraints.h"

template <>
void ConstrainedSetEx<DtGlossy>(PdCoreData& core, DtGlossy::ConstMember_t value,
                                PdConstrainedSetExParams& params) {
    PdRuleFrame<DtGlossy>(
        core, value, params,
        [&] {
            ResolveMediaDataConstraint<DtGlossy>(
                core, params, PdRuleIs<DtGlossy>(core, params, PdGlossy_e::kTrue),
                PdMediaDataConstraintGlossy, PdGlossy_e::kFalse);
        },
        [&] { CheckPpsConstraints(core, params); });
}
