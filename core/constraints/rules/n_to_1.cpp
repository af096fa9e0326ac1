// The rule of N-to-1 output order: it excludes staples, punching, ring binding, chapter mode and
// most folds, and decides the fold direction of the letter and multiple folds.

#include "core/constraints/change_rule_list.h"
#include "core/constraints/rules/crease_face_up_check.h"

namespace {

// With the third stapler model a letter fold, and always the multiple folds, turn their printed
// side inwards exactly when the order is reversed.
void MatchFoldDirection(PdCoreData& core, PdConstrainedSetExParams& params, PdFold_e f) {
    if (PdHolds<DtFold>(core, f) && PdHolds<DtNTo1>(core, PdNTo1_e::kFalse)) {
        PdChangeRule<DtFoldDirection>(core, params, PdFoldDirection_e::kInside,
                                      PdFoldDirection_e::kOutside);
    }
    if (PdHolds<DtFold>(core, f) && PdHolds<DtNTo1>(core, PdNTo1_e::kTrue)) {
        PdChangeRule<DtFoldDirection>(core, params, PdFoldDirection_e::kOutside,
                                      PdFoldDirection_e::kInside);
    }
}

bool Reversed(PdCoreData const& core) { return PdHolds<DtNTo1>(core, PdNTo1_e::kTrue); }

void NTo1Rules(PdCoreData& core, PdConstrainedSetExParams& params) {
    CheckCreaseNTo1FoldFaceUpConstraints(core, params);
    if (PdHolds<DtNTo1>(core, PdNTo1_e::kFalse) && PdHolds<DtFaceUp>(core, PdFaceUp_e::kTrue)) {
        PdChangeRules<DtLayout>(core, params, {PdLayout_e::kBooklet, PdLayout_e::kAdhBinding},
                                PdLayout_e::kNone);
    }
    if (Reversed(core)) {
        PdChangeRules<DtStaple>(core, params, kEveryStaple, PdStaple_e::kNone);
    }
    if (Reversed(core)) {
        PdChangeRules<DtPunch>(core, params, kPunchesOn, PdPunch_e::kNone);
    }
    if (Reversed(core)) {
        PdChangeRules<DtFold>(core, params, kHalfAndZFolds, PdFold_e::kNone);
    }
    if (PdRuleIs<DtStapler>(core, params, PdStapler_e::kCV_FS30)) {
        MatchFoldDirection(core, params, PdFold_e::kLetterFold);
    }
    if (Reversed(core) && (PdRuleIs<DtMultiFolder>(core, params, PdMultiFolder_e::kCV_MF10) ||
                           PdRuleIs<DtMultiFolder>(core, params, PdMultiFolder_e::kCV_MF20))) {
        PdChangeRule<DtFold>(core, params, PdFold_e::kLetterFold, PdFold_e::kNone);
    }
    if (Reversed(core)) {
        PdChangeRules<DtFold>(core, params, kParallelFolds, PdFold_e::kNone);
    }
    MatchFoldDirection(core, params, PdFold_e::kMultiLetterFold);
    MatchFoldDirection(core, params, PdFold_e::kMultiCenterFold);
    if (Reversed(core)) {
        PdChangeRule<DtRingBinding>(core, params, PdRingBinding_e::kTrue, PdRingBinding_e::kFalse);
    }
    if (Reversed(core)) {
        PdChangeRule<DtChapterMode>(core, params, PdChapterMode_e::kTrue, PdChapterMode_e::kFalse);
    }
}

}  // namespace

template <>
void ConstrainedSetEx<DtNTo1>(PdCoreData& core, DtNTo1::ConstMember_t value,
                              PdConstrainedSetExParams& params) {
    PdRuleFrame<DtNTo1>(core, value, params, [&] { NTo1Rules(core, params); });
}
