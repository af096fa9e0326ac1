// Choosing the tray that feeds the job: its media first take back what they do not allow, then
// envelopes, the tray's weight and heavy paper with duplex repair the page size.

#include "core/constraints/media_data_check.h"
#include "core/constraints/paper_size_resolution.h"
#include "core/constraints/shared_predicates.h"
#include "core/model/media_data.h"

namespace {

auto SlotIs(unsigned int slot) {
    return [slot](PdCoreData const& core) { return core.Member<DtInputSlot>().Val() == slot; };
}

// The envelope repairs of `slot`, whose tray media type is DtType.
template <typename DtType>
void CheckEnvelope(PdCoreData& core, PdConstrainedSetExParams& params, unsigned int slot) {
    auto const envelope = [slot](PdCoreData const& record) {
        return record.Member<DtInputSlot>().Val() == slot &&
               record.Member<DtType>().Val() == PdMediaTypeAuto_e::kEnvelope;
    };
    ResolvePaperSizeConstraint<DtType>(core, params, envelope, PdPaperSizeConstraintEnvelope,
                                       PdMediaTypeAuto_e::kNoSet, PdBestSizeCustom);
}

void CheckEnvelopes(PdCoreData& core, PdConstrainedSetExParams& params) {
    CheckEnvelope<DtMediaTypeAuto>(core, params, PdInputSlot_e::kAuto);
    CheckEnvelope<DtMediaTypeTray1>(core, params, PdInputSlot_e::kTray1);
    CheckEnvelope<DtMediaTypeTray2>(core, params, PdInputSlot_e::kTray2);
    CheckEnvelope<DtMediaTypeTray3>(core, params, PdInputSlot_e::kTray3);
    CheckEnvelope<DtMediaTypeTray4>(core, params, PdInputSlot_e::kTray4);
    CheckEnvelope<DtMediaTypeTray5>(core, params, PdInputSlot_e::kTray5);
    CheckEnvelope<DtMediaTypeMBT>(core, params, PdInputSlot_e::kMBT);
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

// Heavy paper with duplex: the output face and duplex pick the list; duplex may switch.
void CheckHeavyPaperDuplex(PdCoreData& core, PdConstrainedSetExParams& params, unsigned int faceUp,
                           unsigned int duplex, PdPaperSizeConstraint_e kind) {
    auto const inForce = [faceUp, duplex](PdCoreData const& record) {
        return record.Member<DtFaceUp>().Val() == faceUp &&
               record.Member<DtDuplex>().Val() == duplex;
    };
    ResolvePaperSizeConstraint<DtDuplex>(
        core, params, inForce, kind,
        duplex == PdDuplex_e::kTrue ? PdDuplex_e::kFalse : PdDuplex_e::kTrue, PdBestSizeLarge);
}

void InputSlotRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    CheckMediaDataConstraints(core, params);
    CheckEnvelopes(core, params);
    CheckTrayWeights(core, params);
    if (PdIsMidHeavyPaperForFaceDownAndDuplex(PdGetCurrentMediaData(core).m_nWeight)) {
        CheckHeavyPaperDuplex(core, params, PdFaceUp_e::kFalse, PdDuplex_e::kTrue,
                              PdPaperSizeConstraintDuplexFaceDownMidHeavy);
    }
    if (PdIsMediaWeightThick9(PdGetCurrentMediaData(core).m_nWeight)) {
        CheckHeavyPaperDuplex(core, params, PdFaceUp_e::kTrue, PdDuplex_e::kTrue,
                              PdPaperSizeConstraintDuplexFaceUpThick9);
        CheckHeavyPaperDuplex(core, params, PdFaceUp_e::kFalse, PdDuplex_e::kTrue,
                              PdPaperSizeConstraintDuplexFaceDownThick9);
        CheckHeavyPaperDuplex(core, params, PdFaceUp_e::kFalse, PdDuplex_e::kFalse,
                              PdPaperSizeConstraintSimplexFaceDownThick9);
    }
}

}  // namespace

template <>
void ConstrainedSetEx<DtInputSlot>(PdCoreData& core, DtInputSlot::ConstMember_t value,
                                   PdConstrainedSetExParams& params) {
    PdRuleFrame<DtInputSlot>(core, value, params, [&] { InputSlotRules(core, params); });
}
