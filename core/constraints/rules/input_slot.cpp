// Choosing the tray that feeds the job: its media first take back what they do not allow, then
// envelopes, the tray's weight and heavy paper with duplex repair the page size.

#include "core/constraints/media_data_check.h"
#include "core/constraints/paper_size_resolution.h"
#include "core/constraints/rules/tray_media_groups.h"

namespace {

constexpr unsigned int sc_nThick7 = 8;
constexpr unsigned int sc_nThick8 = 9;
constexpr unsigned int sc_nThick9 = 10;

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
        case sc_nThick9:
            return PdPaperSizeConstraintAutoTrayThick9;
        case sc_nThick8:
            return PdPaperSizeConstraintAutoTrayThick8;
        case sc_nThick7:
            return PdPaperSizeConstraintAutoTrayThick7;
        default:
            return PdPaperSizeConstraintAutoTray;
    }
}

void CheckTrayWeights(PdCoreData& core, PdConstrainedSetExParams& params) {
    auto const check = [&](unsigned int slot, PdPaperSizeConstraint_e kind) {
        ResolvePaperSizeConstraint(core, params, SlotIs(slot), kind, PdBestSizeLarge, false);
    };
    check(0, AutoTrayKind(core));
    check(1, core.Member<DtMediaWeightTray1>().Val() == sc_nThick7
                 ? PdPaperSizeConstraintTray1Thick7
                 : PdPaperSizeConstraintTray1);
    check(2, core.Member<DtMediaWeightTray2>().Val() == sc_nThick7
                 ? PdPaperSizeConstraintTray2Thick7
                 : PdPaperSizeConstraintTray2);
    check(3, PdPaperSizeConstraintTray3);
    check(4, PdPaperSizeConstraintTray4);
    check(5, PdPaperSizeConstraintTray5);
    check(6, PdPaperSizeConstraintMBT);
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
