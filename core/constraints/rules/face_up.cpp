// Face-up output: the crease and N-to-1 check first, then the finishing that needs the other
// output order gives way, a final page size that the output-order lists forbid is repaired
// around duplex, and media that may not leave face down (envelopes) give way.

#include "core/constraints/change_rule_list.h"
#include "core/constraints/media_resolution.h"
#include "core/constraints/pps_constraints.h"
#include "core/constraints/rules/crease_face_up_check.h"
#include "core/constraints/rules/output_order_sizes.h"
#include "core/constraints/value_list.h"

namespace {

bool FaceUpIs(PdCoreData const& core, PdConstrainedSetExParams const& params, PdFaceUp_e faceUp) {
    return PdRuleIs<DtFaceUp>(core, params, faceUp);
}

void TurnFoldDirection(PdCoreData& core, PdConstrainedSetExParams& params, PdFaceUp_e faceUp,
                       PdFoldDirection_e from, PdFoldDirection_e to) {
    // The direction of every fold but the Z-fold follows the output order.
    for (PdFold_e const fold : kEveryFoldButZFold) {
        if (FaceUpIs(core, params, faceUp) && PdRuleIs<DtFold>(core, params, fold)) {
            PdChangeRule<DtFoldDirection>(core, params, from, to);
        }
    }
}

void FaceUpDirectRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    auto const faceUp = [&] { return FaceUpIs(core, params, PdFaceUp_e::kTrue); };
    for (PdLayout_e const layout : {PdLayout_e::kBooklet, PdLayout_e::kAdhBinding}) {
        if (faceUp() && PdRuleIs<DtNTo1>(core, params, PdNTo1_e::kFalse)) {
            PdChangeRule<DtLayout>(core, params, layout, PdLayout_e::kNone);
        }
    }
    for (PdPunch_e const punch : kPunchesOn) {
        if (faceUp()) PdChangeRule<DtPunch>(core, params, punch, PdPunch_e::kNone);
    }
    TurnFoldDirection(core, params, PdFaceUp_e::kFalse, PdFoldDirection_e::kInside,
                      PdFoldDirection_e::kOutside);
    TurnFoldDirection(core, params, PdFaceUp_e::kTrue, PdFoldDirection_e::kOutside,
                      PdFoldDirection_e::kInside);
    if (faceUp()) PdChangeRule<DtFold>(core, params, PdFold_e::kZFold, PdFold_e::kNone);
    if (faceUp()) {
        PdChangeRule<DtChapterMode>(core, params, PdChapterMode_e::kTrue, PdChapterMode_e::kFalse);
    }
    for (PdPerfectBindMode_e const mode : kPerfectBindModes) {
        if (faceUp())
            PdChangeRule<DtPerfectBindMode>(core, params, mode, PdPerfectBindMode_e::kNone);
    }
    if (faceUp()) {
        PdChangeRule<DtRingBinding>(core, params, PdRingBinding_e::kTrue, PdRingBinding_e::kFalse);
    }
}

void FaceUpRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    CheckCreaseNTo1FoldFaceUpConstraints(core, params);
    FaceUpDirectRules(core, params);
    ResolveOutputOrderPaperSizes<DtDuplex>(core, params);
    ResolveMediaDataConstraint<DtFaceUp>(core, params, FaceUpIs(core, params, PdFaceUp_e::kFalse),
                                         PdMediaDataConstraintFaceDown, PdFaceUp_e::kTrue);
}

}  // namespace

template <>
void ConstrainedSetEx<DtFaceUp>(PdCoreData& core, DtFaceUp::ConstMember_t value,
                                PdConstrainedSetExParams& params) {
    PdRuleFrame<DtFaceUp>(
        core, value, params, [&] { FaceUpRules(core, params); },
        [&] { CheckPpsConstraints(core, params); });
}
