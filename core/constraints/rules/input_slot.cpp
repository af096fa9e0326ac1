// Choosing the tray that feeds the job: its media first take back what they do not allow, then
// envelopes, the tray's weight and heavy paper with duplex repair the page size.

#include "core/constraints/media_data_check.h"
#include "core/constraints/paper_size_resolution.h"
#include "core/constraints/shared_predicates.h"
#include "core/model/media_data.h"

namespace {

constexpr unsigned int sc_nEnvelope = 8;
constexpr unsigned int sc_nThick7 = 8;
constexpr unsigned int sc_nThick8 = 9;
constexpr unsigned int sc_nThick9 = 10;

auto SlotIs(unsigned int slot) {
    return [slot](PdCoreData const& core) { return core.Member<DtInputSlot>().Val() == slot; };
}

// The envelope repairs of `slot`, whose tray media type is DtType.
template <typename DtType>
void CheckEnvelope(PdCoreData& core, PdConstrainedSetExParams& params, unsigned int slot) {
    auto const envelope = [slot](PdCoreData const& record) {
        return record.Member<DtInputSlot>().Val() == slot &&
               record.Member<DtType>().Val() == sc_nEnvelope;
    };
    ResolvePaperSizeConstraint<DtType>(core, params, envelope, PdPaperSizeConstraintEnvelope, 0,
                                       PdBestSizeCustom);
}

void CheckEnvelopes(PdCoreData& core, PdConstrainedSetExParams& params) {
    CheckEnvelope<DtMediaTypeAuto>(core, params, 0);
    CheckEnvelope<DtMediaTypeTray1>(core, params, 1);
    CheckEnvelope<DtMediaTypeTray2>(core, params, 2);
    CheckEnvelope<DtMediaTypeTray3>(core, params, 3);
    CheckEnvelope<DtMediaTypeTray4>(core, params, 4);
    CheckEnvelope<DtMediaTypeTray5>(core, params, 5);
    CheckEnvelope<DtMediaTypeMBT>(core, params, 6);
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

// Heavy paper with duplex: the output face and duplex pick the list; duplex may switch.
void CheckHeavyPaperDuplex(PdCoreData& core, PdConstrainedSetExParams& params, unsigned int faceUp,
                           unsigned int duplex, PdPaperSizeConstraint_e kind) {
    auto const inForce = [faceUp, duplex](PdCoreData const& record) {
        return record.Member<DtFaceUp>().Val() == faceUp &&
               record.Member<DtDuplex>().Val() == duplex;
    };
    ResolvePaperSizeConstraint<DtDuplex>(core, params, inForce, kind, duplex == 1 ? 0 : 1,
                                         PdBestSizeLarge);
}

void InputSlotRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    CheckMediaDataConstraints(core, params);
    CheckEnvelopes(core, params);
    CheckTrayWeights(core, params);
    if (PdIsMidHeavyPaperForFaceDownAndDuplex(PdGetCurrentMediaData(core).m_nWeight)) {
        CheckHeavyPaperDuplex(core, params, 0, 1, PdPaperSizeConstraintDuplexFaceDownMidHeavy);
    }
    if (PdIsMediaWeightThick9(PdGetCurrentMediaData(core).m_nWeight)) {
        CheckHeavyPaperDuplex(core, params, 1, 1, PdPaperSizeConstraintDuplexFaceUpThick9);
        CheckHeavyPaperDuplex(core, params, 0, 1, PdPaperSizeConstraintDuplexFaceDownThick9);
        CheckHeavyPaperDuplex(core, params, 0, 0, PdPaperSizeConstraintSimplexFaceDownThick9);
    }
}

}  // namespace

template <>
void ConstrainedSetEx<DtInputSlot>(PdCoreData& core, DtInputSlot::ConstMember_t value,
                                   PdConstrainedSetExParams& params) {
    PdRuleFrame<DtInputSlot>(core, value, params, [&] { InputSlotRules(core, params); });
}
