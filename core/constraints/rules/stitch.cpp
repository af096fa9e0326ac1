// The rule of the fold-and-staple: it needs the multiple half-fold with the printed side
// outside, ends square folding when turned off, and holds each stitch pattern (and its crease
// count) to the paper sizes and media the saddle stitcher takes.

#include "core/constraints/change_rule_list.h"
#include "core/constraints/media_resolution.h"
#include "core/constraints/paper_size_resolution.h"

namespace {

namespace crease = pd_enum_Crease;
namespace dir = pd_enum_FoldDirection;
namespace fold = pd_enum_Fold;
namespace stitch = pd_enum_Stitch;

constexpr PdFold_e sc_otherFolds[] = {
    fold::kNone,   fold::kCenterFold,     fold::kZFold,    fold::kLetterFold,
    fold::kZigZag, fold::kDoubleParallel, fold::kGateFold, fold::kMultiLetterFold};

bool Stitching(PdCoreData const& core) {
    return PdHolds<DtStitch>(core, stitch::k2Positions) ||
           PdHolds<DtStitch>(core, stitch::k4Positions);
}

void TurnToMultiCenterFold(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PdFold_e const f : sc_otherFolds) {
        if (Stitching(core) && PdHolds<DtFold>(core, f)) {
            PdChangeRule<DtFoldDirection>(core, params, dir::kInside, dir::kOutside);
        }
    }
    for (PdFold_e const f : sc_otherFolds) {
        if (Stitching(core) && PdHolds<DtFoldDirection>(core, dir::kOutside)) {
            PdChangeRule<DtFold>(core, params, f, fold::kMultiCenterFold);
        }
    }
    if (PdHolds<DtStitch>(core, stitch::kNone)) {
        PdChangeRule<DtSquareFold>(core, params, PdSquareFold_e::kTrue, PdSquareFold_e::kFalse);
    }
    if (Stitching(core) && PdHolds<DtFold>(core, fold::kMultiCenterFold)) {
        PdChangeRule<DtFoldDirection>(core, params, dir::kInside, dir::kOutside);
    }
}

auto StitchIs(PdStitch_e s) {
    return [s](PdCoreData const& record) { return PdHolds<DtStitch>(record, s); };
}

void ResolveStitchPaperSizes(PdCoreData& core, PdConstrainedSetExParams& params) {
    ResolvePaperSizeConstraint(core, params, StitchIs(stitch::k2Positions),
                               PdPaperSizeConstraintStitch2Positions, PdBestSizeLarge);
    // Slitting changes what four positions take; the kind holds for the whole resolution.
    PdPaperSizeConstraint_e const fourPositions = PdHolds<DtSlit>(core, PdSlit_e::kOff)
                                                      ? PdPaperSizeConstraintStitch4Positions
                                                      : PdPaperSizeConstraintStitch4PositionsSlit;
    ResolvePaperSizeConstraint(core, params, StitchIs(stitch::k4Positions), fourPositions,
                               PdBestSizeLarge);
}

void ResolveStitchMedia(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PdStitch_e const s : {stitch::k2Positions, stitch::k4Positions}) {
        ResolveMediaDataConstraint<DtStitch>(core, params, PdHolds<DtStitch>(core, s),
                                             PdMediaDataConstraintStitch, stitch::kNone);
    }
    for (PdStitch_e const s : {stitch::k2Positions, stitch::k4Positions}) {
        for (PdCrease_e const c :
             {crease::k1Piece, crease::k2Pieces, crease::k3Pieces, crease::k4Pieces}) {
            ResolveMediaDataConstraint<DtCrease>(
                core, params, PdHolds<DtStitch>(core, s) && PdHolds<DtCrease>(core, c),
                PdMediaDataConstraintStitchCrease, crease::kOff);
        }
    }
}

}  // namespace

template <>
void ConstrainedSetEx<DtStitch>(PdCoreData& core, DtStitch::ConstMember_t value,
                                PdConstrainedSetExParams& params) {
    PdRuleFrame<DtStitch>(core, value, params, [&] {
        TurnToMultiCenterFold(core, params);
        ResolveStitchPaperSizes(core, params);
        ResolveStitchMedia(core, params);
    });
}
