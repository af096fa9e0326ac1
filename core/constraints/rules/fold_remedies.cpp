#include "core/constraints/rules/fold_remedies.h"

#include "core/constraints/change_rule_list.h"
#include "core/constraints/fold_paper_sizes.h"
#include "core/constraints/installable_option_limits.h"
#include "core/constraints/media_resolution.h"
#include "core/constraints/paper_size_resolution.h"
#include "core/constraints/staple_order.h"

namespace {

constexpr PdCrease_e kCreasesToTry[] = {PdCrease_e::k1Piece, PdCrease_e::k2Pieces,
                                        PdCrease_e::k3Pieces, PdCrease_e::k4Pieces};

void ResolveFoldSizes(PdCoreData& core, PdConstrainedSetExParams& params,
                      PdFoldPaperSize const& sizes) {
    ResolvePaperSizeConstraint(
        core, params,
        [&sizes](PdCoreData const& record) { return PdHolds<DtFold>(record, sizes.fold); },
        sizes.constraint, PdBestSizeLarge);
}

bool FoldAndStaple(PdCoreData const& core, PdFold_e f, PdStaple_e s) {
    return PdHolds<DtFold>(core, f) && PdHolds<DtStaple>(core, s);
}

void ResolveStapledZFoldSizes(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PdStaple_e const s : kStaplesInCheckOrder) {
        ResolvePaperSizeConstraint<DtStaple>(
            core, params,
            [s](PdCoreData const& record) { return FoldAndStaple(record, PdFold_e::kZFold, s); },
            PdPaperSizeConstraintStapleZFold, PdStaple_e::kNone, PdBestSizeLarge);
    }
}

// Fold `f` gives way to media forbidden under `kind`.
void CheckFoldMedia(PdCoreData& core, PdConstrainedSetExParams& params, PdFold_e f,
                    PdMediaDataConstraint_e kind) {
    ResolveMediaDataConstraint<DtFold>(core, params, PdHolds<DtFold>(core, f), kind,
                                       PdFold_e::kNone);
}

// Each crease count of fold `f` gives way to media forbidden under `kind`.
void CheckCreaseMedia(PdCoreData& core, PdConstrainedSetExParams& params, PdFold_e f,
                      PdMediaDataConstraint_e kind) {
    for (PdCrease_e const c : kCreasesToTry) {
        ResolveMediaDataConstraint<DtCrease>(core, params,
                                             PdHolds<DtFold>(core, f) && PdHolds<DtCrease>(core, c),
                                             kind, PdCrease_e::kOff);
    }
}

// A Z-fold without staples on media the folder takes only stapled: two staples where the
// options allow them, else the fold gives way.
void SubstituteZFoldStaple(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdInstallableOptions const* const pOptions = params.m_pInstallableOptions;
    if (pOptions == nullptr) return;
    bool const bCondition = FoldAndStaple(core, PdFold_e::kZFold, PdStaple_e::kNone);
    for (PdStaple_e const substitute : {PdStaple_e::k2Staples, PdStaple_e::k2StaplesNormal}) {
        if (!IsConstrainedToInstallableOptions<DtStaple>(substitute, *pOptions)) {
            ResolveMediaDataConstraint<DtStaple>(core, params, bCondition,
                                                 PdMediaDataConstraintZFold, substitute);
            return;
        }
    }
    ResolveMediaDataConstraint<DtFold>(core, params, bCondition, PdMediaDataConstraintZFold,
                                       PdFold_e::kNone);
}

}  // namespace

void RunFoldPageSizeRemedies(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PdFoldPaperSize const& sizes : kPdFoldPaperSizes) {
        // The stapled Z-fold's limits come before those of the multiple folds.
        if (sizes.fold == PdFold_e::kMultiLetterFold) ResolveStapledZFoldSizes(core, params);
        ResolveFoldSizes(core, params, sizes);
    }
}

void RunFoldCurrentMediaChecks(PdCoreData& core, PdConstrainedSetExParams& params) {
    CheckFoldMedia(core, params, PdFold_e::kCenterFold, PdMediaDataConstraintCenterFold);
    CheckCreaseMedia(core, params, PdFold_e::kNone, PdMediaDataConstraintCreaseWithoutFold);
    for (PdStaple_e const s : kStaplesInCheckOrder) {
        for (PdFold_e const f : {PdFold_e::kNone, PdFold_e::kCenterFold, PdFold_e::kLetterFold,
                                 PdFold_e::kZigZag, PdFold_e::kDoubleParallel, PdFold_e::kGateFold,
                                 PdFold_e::kMultiLetterFold, PdFold_e::kMultiCenterFold}) {
            ResolveMediaDataConstraint<DtStaple>(core, params, FoldAndStaple(core, f, s),
                                                 PdMediaDataConstraintStaple, PdStaple_e::kNone);
        }
    }
    SubstituteZFoldStaple(core, params);
    for (PdStaple_e const s : kStaplesInCheckOrder) {
        ResolveMediaDataConstraint<DtStaple>(core, params, FoldAndStaple(core, PdFold_e::kZFold, s),
                                             PdMediaDataConstraintStapleZFold, PdStaple_e::kNone);
    }
    CheckFoldMedia(core, params, PdFold_e::kLetterFold, PdMediaDataConstraintLetterFold);
    CheckFoldMedia(core, params, PdFold_e::kZigZag, PdMediaDataConstraintZigZag);
    CheckFoldMedia(core, params, PdFold_e::kDoubleParallel, PdMediaDataConstraintDoubleParallel);
    CheckFoldMedia(core, params, PdFold_e::kGateFold, PdMediaDataConstraintGateFold);
    CheckCreaseMedia(core, params, PdFold_e::kMultiLetterFold,
                     PdMediaDataConstraintMultiLetterFoldCrease);
    CheckCreaseMedia(core, params, PdFold_e::kMultiCenterFold,
                     PdMediaDataConstraintMultiCenterFoldCrease);
    bool const bCreaseOff = PdHolds<DtCrease>(core, PdCrease_e::kOff);
    ResolveMediaDataConstraint<DtFold>(
        core, params, bCreaseOff && PdHolds<DtFold>(core, PdFold_e::kMultiLetterFold),
        PdMediaDataConstraintMultiLetterFold, PdFold_e::kNone);
    ResolveMediaDataConstraint<DtFold>(
        core, params, bCreaseOff && PdHolds<DtFold>(core, PdFold_e::kMultiCenterFold),
        PdMediaDataConstraintMultiCenterFold, PdFold_e::kNone);
    // The double parallel fold is checked a second time on what the checks above left.
    CheckFoldMedia(core, params, PdFold_e::kDoubleParallel, PdMediaDataConstraintDoubleParallel);
}
