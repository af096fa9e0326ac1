// The rule of the fold direction: which way the printed side faces decides face-up output and
// N-to-1 for the folds, allows the fold-and-staple only with an outside multiple half-fold, and
// sets the crease side of the multiple folds.

#include "core/constraints/rules/fold_rows.h"

namespace {

constexpr PdFoldRow kLayoutRows[] = {
    {{PdFold_e::kMultiCenterFold},
     &PdFoldBoth<kPdFoldInside, &PdFoldIs<DtLayout, PdLayout_e::kBooklet>>,
     kPdFoldTarget<DtFold>,
     {PdFold_e::kMultiCenterFold},
     PdFold_e::kNone},
    {{PdFold_e::kCenterFold},
     &PdFoldBoth<kPdFoldInside, &PdFoldIs<DtLayout, PdLayout_e::kAdhBinding>>,
     kPdFoldTarget<DtFold>,
     {PdFold_e::kCenterFold},
     PdFold_e::kNone},
};

constexpr PdFoldRow kStitchToFaceUp[] = {
    {{PdFold_e::kMultiCenterFold},
     kPdFoldInside,
     kPdFoldTarget<DtStitch>,
     kStitches,
     PdStitch_e::kNone},
    {kLetterLikeFolds,
     kPdFoldOutside,
     kPdFoldTarget<DtFaceUp>,
     {PdFaceUp_e::kTrue},
     PdFaceUp_e::kFalse},
};

constexpr PdFoldRow kTo1OfLetterFold[] = {
    {{PdFold_e::kLetterFold},
     &PdFoldBoth<kPdFoldInside, kPdFoldStaplerModel3>,
     kPdFoldTarget<DtNTo1>,
     {PdNTo1_e::kFalse},
     PdNTo1_e::kTrue},
    {{PdFold_e::kLetterFold},
     &PdFoldBoth<kPdFoldOutside, kPdFoldStaplerModel3>,
     kPdFoldTarget<DtNTo1>,
     {PdNTo1_e::kTrue},
     PdNTo1_e::kFalse},
};

void FoldDirectionRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdRunFoldRows(core, params, kLayoutRows);
    PdRunFoldRows(core, params, kPdOutputFollowsFoldDirection);
    PdRunFoldRows(core, params, kPdStitchOnlyWithMultiCenterFold);
    PdRunFoldRows(core, params, kStitchToFaceUp);
    PdRunFoldRows(core, params, kPdCreaseSideRows<PdFold_e::kMultiCenterFold, PdCrease_e::k1Piece>);
    PdRunFoldRows(core, params,
                  kPdCreaseSideRows<PdFold_e::kMultiLetterFold, PdCrease_e::k2Pieces>);
    PdRunFoldRows(core, params, kTo1OfLetterFold);
}

}  // namespace

template <>
void ConstrainedSetEx<DtFoldDirection>(PdCoreData& core, DtFoldDirection::ConstMember_t value,
                                       PdConstrainedSetExParams& params) {
    PdRuleFrame<DtFoldDirection>(core, value, params, [&] { FoldDirectionRules(core, params); });
}
