// The rule of N-to-1 output order: it excludes staples, punching, ring binding, chapter mode and
// most folds, and decides the fold direction of the letter and multiple folds.

#include "core/constraints/change_rule_list.h"
#include "core/constraints/rules/crease_face_up_check.h"

namespace {

namespace dir = pd_enum_FoldDirection;
namespace fold = pd_enum_Fold;
namespace layout = pd_enum_Layout;
namespace nTo1 = pd_enum_NTo1;
namespace staple = pd_enum_Staple;
namespace punch = pd_enum_Punch;

// With the third stapler model a letter fold, and always the multiple folds, turn their printed
// side inwards exactly when the order is reversed.
void MatchFoldDirection(PdCoreData& core, PdConstrainedSetExParams& params, PdFold_e f) {
    if (PdHolds<DtFold>(core, f) && PdHolds<DtNTo1>(core, PdNTo1_e::kFalse)) {
        PdChangeRule<DtFoldDirection>(core, params, dir::kInside, dir::kOutside);
    }
    if (PdHolds<DtFold>(core, f) && PdHolds<DtNTo1>(core, PdNTo1_e::kTrue)) {
        PdChangeRule<DtFoldDirection>(core, params, dir::kOutside, dir::kInside);
    }
}

bool Reversed(PdCoreData const& core) { return PdHolds<DtNTo1>(core, nTo1::kTrue); }

void NTo1Rules(PdCoreData& core, PdConstrainedSetExParams& params) {
    CheckCreaseNTo1FoldFaceUpConstraints(core, params);
    if (PdHolds<DtNTo1>(core, nTo1::kFalse) && PdHolds<DtFaceUp>(core, PdFaceUp_e::kTrue)) {
        PdChangeRules<DtLayout>(core, params, {layout::kBooklet, layout::kAdhBinding},
                                layout::kNone);
    }
    if (Reversed(core)) {
        PdChangeRules<DtStaple>(
            core, params,
            {staple::k1Staple, staple::k1StapleRight, staple::k1StapleLeft, staple::k2Staples,
             staple::k2StaplesNarrow, staple::k2StaplesNormal, staple::k2StaplesWide},
            staple::kNone);
    }
    if (Reversed(core)) {
        PdChangeRules<DtPunch>(
            core, params, {punch::k2Holes, punch::k3Holes, punch::k4Holes, punch::kGBCStreampunch},
            punch::kNone);
    }
    if (Reversed(core)) {
        PdChangeRules<DtFold>(core, params, {fold::kCenterFold, fold::kZFold}, fold::kNone);
    }
    if (PdRuleIs<DtStapler>(core, params, PdStapler_e::kCV_FS30)) {
        MatchFoldDirection(core, params, fold::kLetterFold);
    }
    if (Reversed(core) && (PdRuleIs<DtMultiFolder>(core, params, PdMultiFolder_e::kCV_MF10) ||
                           PdRuleIs<DtMultiFolder>(core, params, PdMultiFolder_e::kCV_MF20))) {
        PdChangeRule<DtFold>(core, params, fold::kLetterFold, fold::kNone);
    }
    if (Reversed(core)) {
        PdChangeRules<DtFold>(core, params, {fold::kZigZag, fold::kDoubleParallel, fold::kGateFold},
                              fold::kNone);
    }
    MatchFoldDirection(core, params, fold::kMultiLetterFold);
    MatchFoldDirection(core, params, fold::kMultiCenterFold);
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
