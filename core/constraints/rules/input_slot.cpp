// Choosing the tray that feeds the job: its media first take back what they do not allow, then
// envelopes, the tray's weight and heavy paper with duplex repair the page size.

#include "core/constraints/media_data_check.h"
#include "core/constraints/paper_size_resolution.h"
#include "core/constraints/rules/tray_media_groups.h"
#include "core/constraints/tray_size_lists.h"
#include "core/model/setting_values.h"

namespace {

// Gives back a test instead of an answer, so the tray is read from the record when the test is
// called, after earlier steps may have changed the job. The slot is captured by value because the
// test outlives this call.
auto SlotIs(PdInputSlot_e slot) {
    return [slot](PdCoreData const& core) { return core.Member<DtInputSlot>().Enum() == slot; };
}

// Each tray's media type is a separate type, so the calls are written out; type and slot must name
// the same tray.
void CheckEnvelopes(PdCoreData& core, PdConstrainedSetExParams& params) {
    ResolveEnvelopePaperSize<DtMediaTypeAuto>(core, params, PdInputSlot_e::kAuto);
    ResolveEnvelopePaperSize<DtMediaTypeTray1>(core, params, PdInputSlot_e::kTray1);
    ResolveEnvelopePaperSize<DtMediaTypeTray2>(core, params, PdInputSlot_e::kTray2);
    ResolveEnvelopePaperSize<DtMediaTypeTray3>(core, params, PdInputSlot_e::kTray3);
    ResolveEnvelopePaperSize<DtMediaTypeTray4>(core, params, PdInputSlot_e::kTray4);
    ResolveEnvelopePaperSize<DtMediaTypeTray5>(core, params, PdInputSlot_e::kTray5);
    ResolveEnvelopePaperSize<DtMediaTypeMBT>(core, params, PdInputSlot_e::kMBT);
}

void CheckTrayWeights(PdCoreData& core, PdConstrainedSetExParams& params) {
    auto const check = [&](PdInputSlot_e slot, PdPaperSizeConstraint_e kind) {
        ResolvePaperSizeConstraint(core, params, SlotIs(slot), kind, PdBestSizeLarge, false);
    };
    // The list is looked up afresh for each tray, because it depends on the tray's settings: tray
    // 1 with Thick7 has a list of its own.
    for (PdInputSlot_e const slot : PdEnumRange(PdInputSlot_e::kAuto, PdInputSlot_e::kMBT)) {
        check(slot, PdInputSlotConstraint(core, slot));
    }
}

// The media check can switch duplex off, so it runs before the heavy paper step, which depends on
// duplex.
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
