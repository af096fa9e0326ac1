#include "core/constraints/rules/fold_remedies.h"

#include "core/constraints/change_rule_list.h"
#include "core/constraints/installable_option_limits.h"
#include "core/constraints/media_resolution.h"
#include "core/constraints/paper_size_resolution.h"

namespace {

namespace crease = pd_enum_Crease;
namespace fold = pd_enum_Fold;
namespace staple = pd_enum_Staple;

// The staples in the order the checks try them: one staple first, then two.
constexpr PdStaple_e kStaplesToTry[] = {
    staple::k1Staple,        staple::k1StapleLeft,    staple::k1StapleRight, staple::k2Staples,
    staple::k2StaplesNarrow, staple::k2StaplesNormal, staple::k2StaplesWide};
constexpr PdCrease_e kCreasesToTry[] = {crease::k1Piece, crease::k2Pieces, crease::k3Pieces,
                                        crease::k4Pieces};

struct FoldSizes {
    PdFold_e fold;
    PdPaperSizeConstraint_e kind;
};

constexpr FoldSizes kBeforeStapledZFold[] = {
    {fold::kCenterFold, PdPaperSizeConstraintCenterFold},
    {fold::kZFold, PdPaperSizeConstraintZFold},
    {fold::kZigZag, PdPaperSizeConstraintZigZag},
    {fold::kLetterFold, PdPaperSizeConstraintLetterFold},
    {fold::kDoubleParallel, PdPaperSizeConstraintDoubleParallel},
    {fold::kGateFold, PdPaperSizeConstraintGateFold},
};
constexpr FoldSizes kAfterStapledZFold[] = {
    {fold::kMultiLetterFold, PdPaperSizeConstraintMultiLetterFold},
    {fold::kMultiCenterFold, PdPaperSizeConstraintMultiCenterFold},
};

void ResolveFoldSizes(PdCoreData& core, PdConstrainedSetExParams& params, FoldSizes const& sizes) {
    ResolvePaperSizeConstraint(
        core, params,
        [&sizes](PdCoreData const& record) { return PdHolds<DtFold>(record, sizes.fold); },
        sizes.kind, PdBestSizeLarge);
}

bool FoldAndStaple(PdCoreData const& core, PdFold_e f, PdStaple_e s) {
    return PdHolds<DtFold>(core, f) && PdHolds<DtStaple>(core, s);
}

// Fold `f` gives way to media forbidden under `kind`.
void CheckFoldMedia(PdCoreData& core, PdConstrainedSetExParams& params, PdFold_e f,
                    PdMediaDataConstraint_e kind) {
    ResolveMediaDataConstraint<DtFold>(core, params, PdHolds<DtFold>(core, f), kind, fold::kNone);
}

// Each crease count of fold `f` gives way to media forbidden under `kind`.
void CheckCreaseMedia(PdCoreData& core, PdConstrainedSetExParams& params, PdFold_e f,
                      PdMediaDataConstraint_e kind) {
    for (PdCrease_e const c : kCreasesToTry) {
        ResolveMediaDataConstraint<DtCrease>(core, params,
                                             PdHolds<DtFold>(core, f) && PdHolds<DtCrease>(core, c),
                                             kind, crease::kOff);
    }
}

// A Z-fold without staples on media the folder takes only stapled: two staples where the
// options allow them, else the fold gives way.
void SubstituteZFoldStaple(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdInstallableOptions const* const pOptions = params.m_pInstallableOptions;
    if (pOptions == nullptr) return;
    bool const bCondition = FoldAndStaple(core, fold::kZFold, staple::kNone);
    for (PdStaple_e const substitute : {staple::k2Staples, staple::k2StaplesNormal}) {
        if (!IsConstrainedToInstallableOptions<DtStaple>(substitute, *pOptions)) {
            ResolveMediaDataConstraint<DtStaple>(core, params, bCondition,
                                                 PdMediaDataConstraintZFold, substitute);
            return;
        }
    }
    ResolveMediaDataConstraint<DtFold>(core, params, bCondition, PdMediaDataConstraintZFold,
                                       fold::kNone);
}

}  // namespace

void RunFoldPageSizeRemedies(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (FoldSizes const& sizes : kBeforeStapledZFold) ResolveFoldSizes(core, params, sizes);
    for (PdStaple_e const s : kStaplesToTry) {
        ResolvePaperSizeConstraint<DtStaple>(
            core, params,
            [s](PdCoreData const& record) { return FoldAndStaple(record, fold::kZFold, s); },
            PdPaperSizeConstraintStapleZFold, staple::kNone, PdBestSizeLarge);
    }
    for (FoldSizes const& sizes : kAfterStapledZFold) ResolveFoldSizes(core, params, sizes);
}

void RunFoldCurrentMediaChecks(PdCoreData& core, PdConstrainedSetExParams& params) {
    CheckFoldMedia(core, params, fold::kCenterFold, PdMediaDataConstraintCenterFold);
    CheckCreaseMedia(core, params, fold::kNone, PdMediaDataConstraintCreaseWithoutFold);
    for (PdStaple_e const s : kStaplesToTry) {
        for (PdFold_e const f : {fold::kNone, fold::kCenterFold, fold::kLetterFold, fold::kZigZag,
                                 fold::kDoubleParallel, fold::kGateFold, fold::kMultiLetterFold,
                                 fold::kMultiCenterFold}) {
            ResolveMediaDataConstraint<DtStaple>(core, params, FoldAndStaple(core, f, s),
                                                 PdMediaDataConstraintStaple, staple::kNone);
        }
    }
    SubstituteZFoldStaple(core, params);
    for (PdStaple_e const s : kStaplesToTry) {
        ResolveMediaDataConstraint<DtStaple>(core, params, FoldAndStaple(core, fold::kZFold, s),
                                             PdMediaDataConstraintStapleZFold, staple::kNone);
    }
    CheckFoldMedia(core, params, fold::kLetterFold, PdMediaDataConstraintLetterFold);
    CheckFoldMedia(core, params, fold::kZigZag, PdMediaDataConstraintZigZag);
    CheckFoldMedia(core, params, fold::kDoubleParallel, PdMediaDataConstraintDoubleParallel);
    CheckFoldMedia(core, params, fold::kGateFold, PdMediaDataConstraintGateFold);
    CheckCreaseMedia(core, params, fold::kMultiLetterFold,
                     PdMediaDataConstraintMultiLetterFoldCrease);
    CheckCreaseMedia(core, params, fold::kMultiCenterFold,
                     PdMediaDataConstraintMultiCenterFoldCrease);
    bool const bCreaseOff = PdHolds<DtCrease>(core, crease::kOff);
    ResolveMediaDataConstraint<DtFold>(core, params,
                                       bCreaseOff && PdHolds<DtFold>(core, fold::kMultiLetterFold),
                                       PdMediaDataConstraintMultiLetterFold, fold::kNone);
    ResolveMediaDataConstraint<DtFold>(core, params,
                                       bCreaseOff && PdHolds<DtFold>(core, fold::kMultiCenterFold),
                                       PdMediaDataConstraintMultiCenterFold, fold::kNone);
    // The double parallel fold is checked a second time on what the checks above left.
    CheckFoldMedia(core, params, fold::kDoubleParallel, PdMediaDataConstraintDoubleParallel);
}
