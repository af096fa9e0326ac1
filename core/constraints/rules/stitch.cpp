// The rule of the fold-and-staple: it needs the multiple half-fold with the printed side
// outside, ends square folding when turned off, and holds each stitch pattern (and its crease
// count) to the paper sizes and media the saddle stitcher takes.

#include "core/constraints/change_rule_list.h"
#include "core/constraints/media_resolution.h"
#include "core/constraints/paper_size_resolution.h"
#include "core/constraints/value_list.h"

namespace {

// Applies the consequences of setting the stitch in three stages: fold and direction, then paper
// sizes, then media. The stages share the record and ask it again before each step, so a stitch
// that one step takes back no longer triggers the later ones. When stitching is turned off, square
// folding ends instead.
bool Stitching(PdCoreData const& core) {
    return PdHolds<DtStitch>(core, PdStitch_e::k2Positions) ||
           PdHolds<DtStitch>(core, PdStitch_e::k4Positions);
}

// The direction goes first because the fold is changed only once the record holds kOutside. A
// listed fold with direction inside therefore turns outside, then becomes the multiple centre
// fold. If the direction can't be changed, the fold stays.
void TurnToMultiCenterFold(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PdFold_e const f : kFoldsButMultiCenter) {
        if (Stitching(core) && PdHolds<DtFold>(core, f)) {
            PdChangeRule<DtFoldDirection>(core, params, PdFoldDirection_e::kInside,
                                          PdFoldDirection_e::kOutside);
        }
    }
    for (PdFold_e const f : kFoldsButMultiCenter) {
        if (Stitching(core) && PdHolds<DtFoldDirection>(core, PdFoldDirection_e::kOutside)) {
            PdChangeRule<DtFold>(core, params, f, PdFold_e::kMultiCenterFold);
        }
    }
    if (PdHolds<DtStitch>(core, PdStitch_e::kNone)) {
        PdChangeRule<DtSquareFold>(core, params, PdSquareFold_e::kTrue, PdSquareFold_e::kFalse);
    }
    // Covers a record that already had the multiple centre fold, which the first loop passes over.
    if (Stitching(core) && PdHolds<DtFold>(core, PdFold_e::kMultiCenterFold)) {
        PdChangeRule<DtFoldDirection>(core, params, PdFoldDirection_e::kInside,
                                      PdFoldDirection_e::kOutside);
    }
}

// Captures the pattern by value, so the returned test stays valid after this call and can be asked
// of any record.
auto StitchIs(PdStitch_e s) {
    return [s](PdCoreData const& record) { return PdHolds<DtStitch>(record, s); };
}

void ResolveStitchPaperSizes(PdCoreData& core, PdConstrainedSetExParams& params) {
    ResolvePaperSizeConstraint(core, params, StitchIs(PdStitch_e::k2Positions),
                               PdPaperSizeConstraintStitch2Positions, PdBestSizeLarge);
    // Slitting changes what four positions take; the kind holds for the whole resolution.
    PdPaperSizeConstraint_e const fourPositions = PdHolds<DtSlit>(core, PdSlit_e::kOff)
                                                      ? PdPaperSizeConstraintStitch4Positions
                                                      : PdPaperSizeConstraintStitch4PositionsSlit;
    ResolvePaperSizeConstraint(core, params, StitchIs(PdStitch_e::k4Positions), fourPositions,
                               PdBestSizeLarge);
}

// Stitch is settled before creases: if the medium makes the stitch give way, the crease conditions
// are false and the creases stay.
void ResolveStitchMedia(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PdStitch_e const s : {PdStitch_e::k2Positions, PdStitch_e::k4Positions}) {
        ResolveMediaDataConstraint<DtStitch>(core, params, PdHolds<DtStitch>(core, s),
                                             PdMediaDataConstraintStitch, PdStitch_e::kNone);
    }
    for (PdStitch_e const s : {PdStitch_e::k2Positions, PdStitch_e::k4Positions}) {
        for (PdCrease_e const c : kCreasesOn) {
            ResolveMediaDataConstraint<DtCrease>(
                core, params, PdHolds<DtStitch>(core, s) && PdHolds<DtCrease>(core, c),
                PdMediaDataConstraintStitchCrease, PdCrease_e::kOff);
        }
    }
}

}  // namespace

// The fold comes first because sizes and media must be judged with the fold the stitch ends up
// with.
template <>
void ConstrainedSetEx<DtStitch>(PdCoreData& core, DtStitch::ConstMember_t value,
                                PdConstrainedSetExParams& params) {
    PdRuleFrame<DtStitch>(core, value, params, [&] {
        TurnToMultiCenterFold(core, params);
        ResolveStitchPaperSizes(core, params);
        ResolveStitchMedia(core, params);
    });
}
