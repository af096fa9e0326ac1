// The media of the tray in use must suit stapling and Z-folding: where a Z-fold can be used,
// media that stapling forbids lead to a Z-fold, otherwise the staple gives way; a Z-fold on
// media it cannot take gives way itself.

#include "core/constraints/installable_option_limits.h"
#include "core/constraints/media_resolution.h"
#include "core/constraints/rules/staple_steps.h"

namespace {

bool Holds(PdCoreData const& core, PdConstrainedSetExParams const& params, PdStaple_e staple,
           PdFold_e fold) {
    return PdRuleIs<DtStaple>(core, params, staple) && PdRuleIs<DtFold>(core, params, fold);
}

void CheckStaplingMedia(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdInstallableOptions const* const options = params.m_pInstallableOptions;
    if (options == nullptr) return;
    if (IsConstrainedToInstallableOptions<DtFold>(PdFold_e::kZFold, *options)) {
        for (PdStaple_e const staple : kStapleOrder) {
            ResolveMediaDataConstraint<DtStaple>(core, params,
                                                 PdRuleIs<DtStaple>(core, params, staple),
                                                 PdMediaDataConstraintStaple, PdStaple_e::kNone);
        }
        return;
    }
    for (PdStaple_e const staple : kStapleOrder) {
        for (PdFold_e const fold : kFoldsButZFold) {
            ResolveMediaDataConstraint<DtFold>(core, params, Holds(core, params, staple, fold),
                                               PdMediaDataConstraintStaple, PdFold_e::kZFold);
        }
    }
}

void CheckZFoldMedia(PdCoreData& core, PdConstrainedSetExParams& params) {
    ResolveMediaDataConstraint<DtFold>(core, params,
                                       Holds(core, params, PdStaple_e::kNone, PdFold_e::kZFold),
                                       PdMediaDataConstraintZFold, PdFold_e::kNone);
    for (PdStaple_e const staple : kStapleOrder) {
        ResolveMediaDataConstraint<DtFold>(core, params,
                                           Holds(core, params, staple, PdFold_e::kZFold),
                                           PdMediaDataConstraintStapleZFold, PdFold_e::kNone);
    }
}

}  // namespace

void ResolveStapleMediaConstraints(PdCoreData& core, PdConstrainedSetExParams& params) {
    CheckStaplingMedia(core, params);
    CheckZFoldMedia(core, params);
}
