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

constexpr PdFoldRow sc_layoutRows[] = {
    {{fold::kMultiCenterFold},
     &PdFoldBoth<sc_pdFoldInside, &PdFoldIs<DtLayout, layout::kBooklet>>,
     sc_pdFoldTarget<DtFold>,
     {fold::kMultiCenterFold},
     fold::kNone},
    {{fold::kCenterFold},
     &PdFoldBoth<sc_pdFoldInside, &PdFoldIs<DtLayout, layout::kAdhBinding>>,
     sc_pdFoldTarget<DtFold>,
     {fold::kCenterFold},
     fold::kNone},
};

constexpr PdFoldRow sc_stitchToFaceUp[] = {
    {{fold::kMultiCenterFold},
     sc_pdFoldInside,
     sc_pdFoldTarget<DtStitch>,
     sc_pdStitches,
     stitch::kNone},
    {{fold::kCenterFold, fold::kLetterFold, fold::kZigZag, fold::kDoubleParallel, fold::kGateFold},
     sc_pdFoldOutside,
     sc_pdFoldTarget<DtFaceUp>,
     {faceUp::kTrue},
     faceUp::kFalse},
};

constexpr PdFoldRow sc_nTo1OfLetterFold[] = {
    {{fold::kLetterFold},
     &PdFoldBoth<sc_pdFoldInside, sc_pdFoldStaplerModel3>,
     sc_pdFoldTarget<DtNTo1>,
     {nTo1::kFalse},
     nTo1::kTrue},
    {{fold::kLetterFold},
     &PdFoldBoth<sc_pdFoldOutside, sc_pdFoldStaplerModel3>,
     sc_pdFoldTarget<DtNTo1>,
     {nTo1::kTrue},
     nTo1::kFalse},
};

void FoldDirectionRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdRunFoldRows(core, params, sc_layoutRows);
    PdRunFoldRows(core, params, sc_pdOutputFollowsFoldDirection);
    PdRunFoldRows(core, params, sc_pdStitchOnlyWithMultiCenterFold);
    PdRunFoldRows(core, params, sc_stitchToFaceUp);
    PdRunFoldRows(core, params, sc_pdCreaseSideRows<fold::kMultiCenterFold, crease::k1Piece>);
    PdRunFoldRows(core, params, sc_pdCreaseSideRows<fold::kMultiLetterFold, crease::k2Pieces>);
    PdRunFoldRows(core, params, sc_nTo1OfLetterFold);
}

}  // namespace

template <>
void ConstrainedSetEx<DtFoldDirection>(PdCoreData& core, DtFoldDirection::ConstMember_t value,
                                       PdConstrainedSetExParams& params) {
    PdRuleFrame<DtFoldDirection>(core, value, params, [&] { FoldDirectionRules(core, params); });
}
