#pragma once
// The page-size repairs that finishing, output and media rules share when the final page size
// is not allowed for a use of the paper: automatic feed, the other binding side, one fallback
// change, and another target paper size; each only where a trial on a copy agrees.

#include "core/constraints/trial_choosers.h"
#include "core/model/setting_values.h"

// DtFeedDir := "AUTO" when it may change, is not automatic, the size could take every feed,
// the size is not allowed under `kind` and automatic feed would make it allowed.
void PdRepairFeedDir(PdCoreData& core, PdConstrainedSetExParams& params,
                     PdPaperSizeConstraint_e kind);

// DtBinding := its best other side when it may change, the size is not allowed and that side
// would make it allowed.
void PdRepairBinding(PdCoreData& core, PdConstrainedSetExParams& params,
                     PdPaperSizeConstraint_e kind);

// DtTargetPaperSize := the best matching size for `flags` (also when it already holds it) when
// it may change, no page-size setting is being set (unless `bLikePageSizeTest` is off) and the
// size is not allowed. The custom target size takes over the printer's custom paper.
void PdRepairTargetSize(PdCoreData& core, PdConstrainedSetExParams& params,
                        PdPaperSizeConstraint_e kind, PdBestSizeFlags_e flags,
                        bool bLikePageSizeTest = true);

bool PdIsFinalPageSizeAllowed(PdCoreData const& core, PdConstrainedSetExParams const& params,
                              PdPaperSizeConstraint_e kind);

// X := v when X may change, does not hold v, the size is not allowed and the change would leave
// the final page size as it is.
template <typename DtX>
void PdRepairByFallback(PdCoreData& core, PdConstrainedSetExParams& params,
                        PdPaperSizeConstraint_e kind, PdValue_t<DtX> value) {
    if (!params.IsTouchable<DtX>(core) ||
        PdIsEqual<DtX>(core, params.m_pInstallableOptions, value) ||
        PdIsFinalPageSizeAllowed(core, params, kind) ||
        IsConstrainedToPaperSize<DtX>(core, static_cast<unsigned char>(PdNumberOf(value)),
                                      params)) {
        return;
    }
    PdRuleSet<DtX>(core, params, value);
}

// The four repairs in order, each only while `condition(core)` still holds. Without a fallback
// setting the third is left out.
template <typename Condition>
void ResolvePaperSizeConstraint(PdCoreData& core, PdConstrainedSetExParams& params,
                                Condition&& condition, PdPaperSizeConstraint_e kind,
                                PdBestSizeFlags_e flags, bool bLikePageSizeTest = true) {
    if (condition(core)) PdRepairFeedDir(core, params, kind);
    if (condition(core)) PdRepairBinding(core, params, kind);
    if (condition(core)) PdRepairTargetSize(core, params, kind, flags, bLikePageSizeTest);
}

template <typename DtX, typename Condition>
void ResolvePaperSizeConstraint(PdCoreData& core, PdConstrainedSetExParams& params,
                                Condition&& condition, PdPaperSizeConstraint_e kind,
                                PdValue_t<DtX> fallback, PdBestSizeFlags_e flags,
                                bool bLikePageSizeTest = true) {
    if (condition(core)) PdRepairFeedDir(core, params, kind);
    if (condition(core)) PdRepairBinding(core, params, kind);
    if (condition(core)) PdRepairByFallback<DtX>(core, params, kind, fallback);
    if (condition(core)) PdRepairTargetSize(core, params, kind, flags, bLikePageSizeTest);
}

// The punch's page-size repairs, one per hole pattern with duplex or staple, in their order.
void ResolvePunchPaperSizeConstraints(PdCoreData& core, PdConstrainedSetExParams& params);
