// Ring binding: on, it takes back the finishing, offsets, grouping, trays and layouts it
// excludes, fits the page size to the printed faces and the media of the tray in use to the ring
// binder; off, the stamps' print on the outside goes unless a booklet or adhesive binding keeps
// the outside face.

#include "core/constraints/media_resolution.h"
#include "core/constraints/pps_constraints.h"
#include "core/constraints/rules/printed_side_checks.h"
#include "core/constraints/rules/setting_rows.h"
#include "core/constraints/rules/staple_steps.h"

namespace {

constexpr PdRingBinding_e sc_nOn = PdRingBinding_e::kTrue;

// The first two ring binder models take no post-inserter covers; the one behind the multi folder
// does.
bool CoversExcluded(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PdRuleIs<DtRingBinder>(core, params, PdRingBinder_e::kCV_RB10) ||
           PdRuleIs<DtRingBinder>(core, params, PdRingBinder_e::kCV_RB10_MF10);
}

constexpr PdKeyedRow<DtRingBinding> kRingBindingOnRows[] = {
    {{sc_nOn},
     PdChangeRuleOf<DtLayout>,
     {PdLayout_e::kBooklet, PdLayout_e::kAdhBinding},
     PdLayout_e::kNone},
    {{sc_nOn}, PdChangeRuleOf<DtSeparation>, {PdSeparation_e::kTrue}, PdSeparation_e::kFalse},
    {{sc_nOn},
     PdChangeRuleOf<DtPIFrontCoverTray>,
     kPIFrontCoverTrays,
     PdPIFrontCoverTray_e::kNone,
     CoversExcluded},
    {{sc_nOn},
     PdChangeRuleOf<DtPIBackCoverTray>,
     kPIBackCoverTrays,
     PdPIBackCoverTray_e::kNone,
     CoversExcluded},
    {{sc_nOn}, PdChangeRuleOf<DtOffsetCopies>, {PdOffsetCopies_e::kTrue}, PdOffsetCopies_e::kFalse},
    {{sc_nOn}, PdChangeRuleOf<DtOffsetPages>, {PdOffsetPages_e::kTrue}, PdOffsetPages_e::kFalse},
    {{sc_nOn}, PdChangeRuleOf<DtCollate>, {PdCollate_e::kGroup}, PdCollate_e::kSort},
    {{sc_nOn}, PdChangeRuleOf<DtFaceUp>, {PdFaceUp_e::kTrue}, PdFaceUp_e::kFalse},
    {{sc_nOn}, PdChangeRuleOf<DtNTo1>, {PdNTo1_e::kTrue}, PdNTo1_e::kFalse},
    {{sc_nOn}, PdChangeRuleOf<DtStaple>, kStapleOrder, PdStaple_e::kNone},
    {{sc_nOn}, PdChangeRuleOf<DtPunch>, kPunchesOn, PdPunch_e::kNone},
    {{sc_nOn}, PdChangeRuleOf<DtFold>, kEveryFold, PdFold_e::kNone},
    {{sc_nOn},
     PdChangeRuleOf<DtOutputBin>,
     {PdOutputBin_e::kStacker1Main, PdOutputBin_e::kStacker2Main, PdOutputBin_e::kStacker1Sub,
      PdOutputBin_e::kStacker2Sub, PdOutputBin_e::kMultiFoldSub, PdOutputBin_e::kSaddleSub,
      PdOutputBin_e::kStaplerMain, PdOutputBin_e::kStaplerSub, PdOutputBin_e::kBinderSub},
     PdOutputBin_e::kAuto},
    {{sc_nOn}, PdChangeRuleOf<DtPerfectBindMode>, kPerfectBindModes, PdPerfectBindMode_e::kNone},
    {{sc_nOn}, PdChangeRuleOf<DtSlit>, kSlitsOn, PdSlit_e::kOff},
    {{sc_nOn}, PdChangeRuleOf<DtCrease>, kCreasesOn, PdCrease_e::kOff},
};

bool RingBindingOff(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PdRuleIs<DtRingBinding>(core, params, PdRingBinding_e::kFalse);
}

// Keyed on the layout: the stamps' print on the outside while ring binding is off, one rule per
// flat layout.
constexpr PdKeyedRow<DtLayout> kOutsidePrintRows[] = {
    {kFlatLayouts,
     PdChangeRuleOf<DtDatePrintOnOutside>,
     {PdDatePrintOnOutside_e::kTrue},
     PdDatePrintOnOutside_e::kFalse,
     RingBindingOff},
    {kFlatLayouts,
     PdChangeRuleOf<DtPageNumberingPrintOnOutside>,
     {PdPageNumberingPrintOnOutside_e::kTrue},
     PdPageNumberingPrintOnOutside_e::kFalse,
     RingBindingOff},
    {kFlatLayouts,
     PdChangeRuleOf<DtSetNumberingPrintOnOutside>,
     {PdSetNumberingPrintOnOutside_e::kTrue},
     PdSetNumberingPrintOnOutside_e::kFalse,
     RingBindingOff},
};

void RingBindingRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdRunKeyedRows<DtRingBinding>(core, params, kRingBindingOnRows);
    PdRunKeyedRows<DtLayout>(core, params, kOutsidePrintRows);
    CheckPrintedSides(core, params);
    ResolveMediaDataConstraint<DtRingBinding>(
        core, params, PdRuleIs<DtRingBinding>(core, params, PdRingBinding_e::kTrue),
        PdMediaDataConstraintRingBinding, PdRuleValue<DtRingBinding>(PdRingBinding_e::kFalse));
}

}  // namespace

template <>
void ConstrainedSetEx<DtRingBinding>(PdCoreData& core, DtRingBinding::ConstMember_t value,
                                     PdConstrainedSetExParams& params) {
    PdRuleFrame<DtRingBinding>(
        core, value, params, [&] { RingBindingRules(core, params); },
        [&] { CheckPpsConstraints(core, params); });
}
