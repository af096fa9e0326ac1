#include "core/constraints/paper_size_resolution.h"

#include "core/constraints/custom_size_adoption.h"
#include "core/constraints/rule_predicates.h"

bool PdIsFinalPageSizeAllowed(PdCoreData const& core, PdConstrainedSetExParams const& params,
                              PdPaperSizeConstraint_e kind) {
    return PdIsPageSizeAllowed(PdGetFinalPageSize(core), kind, params.m_pInstallableOptions);
}

void PdRepairFeedDir(PdCoreData& core, PdConstrainedSetExParams& params,
                     PdPaperSizeConstraint_e kind) {
    if (!params.IsTouchable<DtFeedDir>(core) || core.Member<DtFeedDir>().Val() == 0) return;
    PdAllowedFeedDirs_t const every = PdAllowedFeedDirs_t(PdAllowedFeedDirAuto) |
                                      PdAllowedFeedDirs_t(PdAllowedFeedDirShortEdge) |
                                      PdAllowedFeedDirs_t(PdAllowedFeedDirLongEdge);
    if (!PdGetAllowedFeedingDirection(PdGetFinalPageSize(core)).IsSet(every) ||
        PdIsFinalPageSizeAllowed(core, params, kind) ||
        !IsFeedDirAllowed(core, PdFeedDir_e(0), params, kind)) {
        return;
    }
    PdRuleSet<DtFeedDir>(core, params, 0);
}

void PdRepairBinding(PdCoreData& core, PdConstrainedSetExParams& params,
                     PdPaperSizeConstraint_e kind) {
    if (!params.IsTouchable<DtBinding>(core) || PdIsFinalPageSizeAllowed(core, params, kind)) {
        return;
    }
    PdBinding_e const side =
        PdGetBestOtherBindingSide(core.Member<DtBinding>().Enum(), core.Member<DtStaple>().Enum(),
                                  core.Member<DtNUpCount>().Enum(), core.Member<DtLayout>().Enum());
    if (IsBindingAllowed(core, side, params, kind)) PdRuleSet<DtBinding>(core, params, side);
}

void PdRepairTargetSize(PdCoreData& core, PdConstrainedSetExParams& params,
                        PdPaperSizeConstraint_e kind, PdBestSizeFlags_e flags,
                        bool bLikePageSizeTest) {
    if (!params.IsTouchable<DtTargetPaperSize>(core) ||
        (bLikePageSizeTest && IsLikePageSize(core, params, false)) ||
        PdIsFinalPageSizeAllowed(core, params, kind)) {
        return;
    }
    PdSetTargetPaperSize(core, params, GetBestMatchingTargetPaperSize(core, params, flags, kind));
}
