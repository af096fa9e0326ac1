// Choosing the tray that feeds the job: its media first take back what they do not allow, then
// envelopes, the tray's weight and heavy paper with duplex repair the page size.

#include "core/constraints/media_data_check.h"
#include "core/constraints/paper_size_resolution.h"
#include "core/constraints/rules/tray_media_groups.h"

namespace {

auto SlotIs(unsigned int slot) {
    return [slot](PdCoreData const& core) { return core.Member<DtInputSlot>().Val() == slot; };
}

void CheckEnvelopes(PdCoreData& core, PdConstrainedSetExParams& params) {
    ResolveEnvelopePaperSize<DtMediaTypeAuto>(core, params, PdInputSlot_e::kAuto);
    ResolveEnvelopePaperSize<DtMediaTypeTray1>(core, params, PdInputSlot_e::kTray1);
    ResolveEnvelopePaperSize<DtMediaTypeTray2>(core, params, PdInputSlot_e::kTray2);
    ResolveEnvelopePaperSize<DtMediaTypeTray3>(core, params, PdInputSlot_e::kTray3);
    ResolveEnvelopePaperSize<DtMediaTypeTray4>(core, params, PdInputSlot_e::kTray4);
    ResolveEnvelopePaperSize<DtMediaTypeTray5>(core, params, PdInputSlot_e::kTray5);
    ResolveEnvelopePaperSize<DtMediaTypeMBT>(core, params, PdInputSlot_e::kMBT);
}

PdPaperSizeConstraint_e AutoTrayKind(PdCoreData const& core) {
    switch (core.Member<DtMediaWeightAuto>().Val()) {
        case PdMediaWeightAuto_e::kThick9:
            return PdPaperSizeConstraintAutoTrayThick9;
        case PdMediaWeightAuto_e::kThick8:
            return PdPaperSizeConstraintAutoTrayThick8;
        case PdMediaWeightAuto_e::kThick7:
            return PdPaperSizeConstraintAutoTrayThick7;
        default:
            return PdPaperSizeConstraintAutoTray;
    }
}

void CheckTrayWeights(PdCoreData& core, PdConstrainedSetExParams& params) {
    auto const check = [&](unsigned int slot, PdPaperSizeConstraint_e kind) {
        ResolvePaperSizeConstraint(core, params, SlotIs(slot), kind, PdBestSizeLarge, false);
    };
    check(PdInputSlot_e::kAuto, AutoTrayKind(core));
    check(PdInputSlot_e::kTray1,
          core.Member<DtMediaWeightTray1>().Val() == PdMediaWeightTray1_e::kThick7
              ? PdPaperSizeConstraintTray1Thick7
              : PdPaperSizeConstraintTray1);
    check(PdInputSlot_e::kTray2,
          core.Member<DtMediaWeightTray2>().Val() == PdMediaWeightTray2_e::kThick7
              ? PdPaperSizeConstraintTray2Thick7
              : PdPaperSizeConstraintTray2);
    check(PdInputSlot_e::kTray3, PdPaperSizeConstraintTray3);
    check(PdInputSlot_e::kTray4, PdPaperSizeConstraintTray4);
    check(PdInputSlot_e::kTray5, PdPaperSizeConstraintTray5);
    check(PdInputSlot_e::kMBT, PdPaperSizeConstraintMBT);
}

void InputSlotRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    CheckMediaDataConstraints(core, params);
    CheckEnvelopes(core, params);
    CheckTrayWeights(core, params);
    ResolveHeavyPaperSizes(core, params);
}

}  // namespace

template <>
void ConstrainedSetEx<DtInputSlot>(PdCoreData& core, DtInputSlot::ConstMember_t value,
                                   PdConstrainedSetExParams& params) {
    PdRuleFrame<DtInputSlot>(core, value, params, [&] { InputSlotRules(core, params); });
}
