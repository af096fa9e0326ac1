// The rule of the fold direction: which way the printed side faces decides face-up output and
// N-to-1 for the folds, allows the fold-and-staple only with an outside multiple half-fold, and
// sets the crease side of the multiple folds.

#include "core/constraints/rules/fold_rows.h"

namespace {

namespace crease = pd_enum_Crease;
namespace faceUp = pd_enum_FaceUp;
namespace fold = pd_enum_Fold;
namespace layout = pd_enum_Layout;
namespace nTo1 = pd_enum_NTo1;
namespace stitch = pd_enum_Stitch;

constexpr PdFoldRow kLayoutRows[] = {
    {{fold::kMultiCenterFold},
     &PdFoldBoth<kPdFoldInside, &PdFoldIs<DtLayout, layout::kBooklet>>,
     kPdFoldTarget<DtFold>,
     {fold::kMultiCenterFold},
     fold::kNone},
    {{fold::kCenterFold},
     &PdFoldBoth<kPdFoldInside, &PdFoldIs<DtLayout, layout::kAdhBinding>>,
     kPdFoldTarget<DtFold>,
     {fold::kCenterFold},
     fold::kNone},
};

constexpr PdFoldRow kStitchToFaceUp[] = {
    {{fold::kMultiCenterFold}, kPdFoldInside, kPdFoldTarget<DtStitch>, kPdStitches, stitch::kNone},
    {{fold::kCenterFold, fold::kLetterFold, fold::kZigZag, fold::kDoubleParallel, fold::kGateFold},
     kPdFoldOutside,
     kPdFoldTarget<DtFaceUp>,
     {faceUp::kTrue},
     faceUp::kFalse},
};

constexpr PdFoldRow kTo1OfLetterFold[] = {
    {{fold::kLetterFold},
     &PdFoldBoth<kPdFoldInside, kPdFoldStaplerModel3>,
     kPdFoldTarget<DtNTo1>,
     {nTo1::kFalse},
     nTo1::kTrue},
    {{fold::kLetterFold},
     &PdFoldBoth<kPdFoldOutside, kPdFoldStaplerModel3>,
     kPdFoldTarget<DtNTo1>,
     {nTo1::kTrue},
     nTo1::kFalse},
};

void FoldDirectionRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdRunFoldRows(core, params, kLayoutRows);
    PdRunFoldRows(core, params, kPdOutputFollowsFoldDirection);
    PdRunFoldRows(core, params, kPdStitchOnlyWithMultiCenterFold);
    PdRunFoldRows(core, params, kStitchToFaceUp);
    PdRunFoldRows(core, params, kPdCreaseSideRows<fold::kMultiCenterFold, crease::k1Piece>);
    PdRunFoldRows(core, params, kPdCreaseSideRows<fold::kMultiLetterFold, crease::k2Pieces>);
    PdRunFoldRows(core, params, kTo1OfLetterFold);
}

}  // namespace

template <>
void ConstrainedSetEx<DtFoldDirection>(PdCoreData& core, DtFoldDirection::ConstMember_t value,
                                       PdConstrainedSetExParams& params) {
    PdRuleFrame<DtFoldDirection>(core, value, params, [&] { FoldDirectionRules(core, params); });
}
