#pragma once
// The current-media check that several rules run: when the media of the selected tray may not be
// used under the rule's condition, the setting that gives way takes its fallback value or, when
// it cannot, the job moves to the automatic tray and drops the media wishes that are not allowed.
//
//   PdCheckCurrentMedia<DtDuplex>(core, params, PdDuplex_e::kFalse, allowed, bTrayMediaChanging);
//
// `allowed(media)` tells whether a media may be used under the condition (the constraint kind's
// list under the installed options); `bTrayMediaChanging` whether a media setting of the tray
// that DtInputSlot selects is on the stack, i.e. being set in this change.

#include "core/constraints/rule_frame.h"
#include "core/model/media_data.h"

// The check with the setting that gives way as a caller names it: `isTouchable()` tells whether it
// may change, `giveWay()` sets it to its fallback value.
template <typename IsTouchable, typename GiveWay, typename Allowed>
void PdCheckCurrentMediaGivingWay(PdCoreData& core, PdConstrainedSetExParams& params,
                                  IsTouchable&& isTouchable, GiveWay&& giveWay, Allowed&& allowed,
                                  bool bTrayMediaChanging) {
    if (allowed(PdGetCurrentMediaData(core))) return;
    if (isTouchable() || !params.IsTouchable<DtInputSlot>(core) || bTrayMediaChanging) {
        giveWay();
        return;
    }
    const PdMediaData automatic = PdGetMediaData(PdInputSlot_e::kAuto, core);
    const bool bAutomaticAllowed = allowed(automatic);
    if (core.Member<DtInputSlot>().Enum() != PdInputSlot_e::kAuto)
        PdSetFixed<DtInputSlot>(core, params);
    if (bAutomaticAllowed) return;
    // Each wish that is not allowed on its own is dropped; the sets test no touchability.
    if (automatic.m_nType != PdMediaTypeAuto_e::kNoSet &&
        !allowed(PdMediaData(automatic.m_nType))) {
        PdSetFixed<DtMediaTypeAuto>(core, params);
    }
    if (automatic.m_nWeight != PdMediaWeightAuto_e::kNoSet &&
        !allowed(PdMediaData(automatic.m_nWeight))) {
        PdSetFixed<DtMediaWeightAuto>(core, params);
    }
    if (automatic.m_nColor != PdMediaColorAuto_e::kNoSet &&
        !allowed(PdMediaData(automatic.m_nColor))) {
        ConstrainedSetExWrapper<DtMediaColorAuto>(core, PdMediaColorAuto_e::kNoSet, params);
    }
    if (automatic.m_nPrepunched != PdMediaPrepunchedAuto_e::kFalse &&
        !allowed(PdMediaData(automatic.m_nPrepunched))) {
        PdSetFixed<DtMediaPrepunchedAuto>(core, params);
    }
}

template <typename DtGiveWay, typename Allowed>
void PdCheckCurrentMedia(PdCoreData& core, PdConstrainedSetExParams& params,
                         typename DtGiveWay::ConstMember_t fallback, Allowed&& allowed,
                         bool bTrayMediaChanging) {
    PdCheckCurrentMediaGivingWay(
        core, params, [&] { return params.IsTouchable<DtGiveWay>(core); },
        [&] { ConstrainedSetExWrapper<DtGiveWay>(core, fallback, params); }, allowed,
        bTrayMediaChanging);
}
