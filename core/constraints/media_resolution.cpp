#include "core/constraints/media_resolution.h"

#include "core/model/setting_values.h"

namespace {

struct PunchMediaCheck {
    PdPunch_e punch;
    PdMediaDataConstraint_e kind;
};

constexpr PunchMediaCheck kPunchMediaChecks[] = {
    {PdPunch_e::k2Holes, PdMediaDataConstraintPunch2Holes},
    {PdPunch_e::k3Holes, PdMediaDataConstraintPunch3Holes},
    {PdPunch_e::k4Holes, PdMediaDataConstraintPunch4Holes},
    {PdPunch_e::kGBCStreampunch, PdMediaDataConstraintGBCStreampunch},
};

// Dt := unset where it is not so already and may change.
template <typename Dt>
void ResetIfSet(PdCoreData& core, PdConstrainedSetExParams& params,
                typename Dt::ConstMember_t unset) {
    if (core.Member<Dt>() != unset) PdSetIfTouchable<Dt>(core, params, unset);
}

template <typename DtType, typename DtWeight, typename DtColor, typename DtPrepunched>
void ResetMedia(PdCoreData& core, PdConstrainedSetExParams& params) {
    ResetIfSet<DtType>(core, params, DtType::ConstMember_t::kNoSet);
    ResetIfSet<DtWeight>(core, params, DtWeight::ConstMember_t::kNoSet);
    ResetIfSet<DtColor>(core, params, DtColor::ConstMember_t::kNoSet);
    ResetIfSet<DtPrepunched>(core, params, DtPrepunched::ConstMember_t::kFalse);
}

void ResetTrayMedia(PdCoreData& core, PdConstrainedSetExParams& params, PdPerfectBindTray_e tray) {
    switch (tray) {
        case PdPerfectBindTray_e::kTray1:
            ResetMedia<DtMediaTypeTray1, DtMediaWeightTray1, DtMediaColorTray1,
                       DtMediaPrepunchedTray1>(core, params);
            break;
        case PdPerfectBindTray_e::kTray2:
            ResetMedia<DtMediaTypeTray2, DtMediaWeightTray2, DtMediaColorTray2,
                       DtMediaPrepunchedTray2>(core, params);
            break;
        case PdPerfectBindTray_e::kTray3:
            ResetMedia<DtMediaTypeTray3, DtMediaWeightTray3, DtMediaColorTray3,
                       DtMediaPrepunchedTray3>(core, params);
            break;
        case PdPerfectBindTray_e::kTray4:
            ResetMedia<DtMediaTypeTray4, DtMediaWeightTray4, DtMediaColorTray4,
                       DtMediaPrepunchedTray4>(core, params);
            break;
        case PdPerfectBindTray_e::kTray5:
            ResetMedia<DtMediaTypeTray5, DtMediaWeightTray5, DtMediaColorTray5,
                       DtMediaPrepunchedTray5>(core, params);
            break;
        case PdPerfectBindTray_e::kMBT:
            ResetMedia<DtMediaTypeMBT, DtMediaWeightMBT, DtMediaColorMBT, DtMediaPrepunchedMBT>(
                core, params);
            break;
        default:
            break;
    }
}

}  // namespace

void ResolvePunchMediaConstraints(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (auto const& check : kPunchMediaChecks) {
        ResolveMediaDataConstraint<DtPunch>(core, params,
                                            core.Member<DtPunch>().Enum() == check.punch,
                                            check.kind, PdRuleValue<DtPunch>(PdPunch_e::kNone));
    }
}

void ResolvePerfectBindTrayMedia(PdCoreData& core, PdConstrainedSetExParams& params,
                                 PdPerfectBindTray_e tray, PdPerfectBindTray_e alternative) {
    bool const bCrease = core.Member<DtPerfectBindCrease>().Enum() != PdPerfectBindCrease_e::kNone;
    if (core.Member<DtPerfectBindMode>().Enum() == PdPerfectBindMode_e::kNone ||
        core.Member<DtPerfectBindTray>().Enum() != tray) {
        return;
    }
    // The bypass tray (5) is input slot 6; "Tray1" to "Tray5" are slots 1 to 5.
    PdMediaData const media =
        PdGetMediaData(PdEnumOfNumber<PdInputSlot_e>(static_cast<unsigned int>(tray) + 1), core);
    PdMediaDataConstraint_e const kind =
        bCrease ? PdMediaDataConstraintPerfectBindTrayCrease : PdMediaDataConstraintPerfectBindTray;
    if (PdIsMediaDataAllowed(media, kind, params.m_pInstallableOptions)) return;
    if (bCrease && params.IsTouchable<DtPerfectBindCrease>(core)) {
        PdRuleSet<DtPerfectBindCrease>(core, params, PdPerfectBindCrease_e::kNone);
    } else if (params.IsTouchable<DtPerfectBindTray>(core)) {
        PdRuleSet<DtPerfectBindTray>(core, params, alternative);
    } else {
        ResetTrayMedia(core, params, tray);
    }
}

void ResolvePerfectBindTraysMedia(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PdPerfectBindTray_e const tray :
         PdEnumRange(PdPerfectBindTray_e::kTray1, PdPerfectBindTray_e::kTray5)) {
        ResolvePerfectBindTrayMedia(core, params, tray,
                                    tray == PdPerfectBindTray_e::kTray1
                                        ? PdPerfectBindTray_e::kTray2
                                        : PdPerfectBindTray_e::kTray1);
    }
}
