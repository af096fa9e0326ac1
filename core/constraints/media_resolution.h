#pragma once
// The media repairs that finishing and output rules share: when the media of the tray in use do
// not suit a choice, the job moves to automatic tray selection or the choice is turned off; and
// the media of the perfect binder's cover tray are kept within the binder's limits.

#include "core/constraints/current_media_check.h"
#include "core/constraints/media_catalogue.h"
#include "core/constraints/media_rows.h"

// When `bCondition` holds and the current tray's media are forbidden under `kind`: X := off when
// X may still change, the input slot may not or the current tray's media are being set;
// otherwise the automatic tray, dropping each automatic media wish that `kind` forbids alone.
template <typename DtX>
void ResolveMediaDataConstraint(PdCoreData& core, PdConstrainedSetExParams& params, bool bCondition,
                                PdMediaDataConstraint_e kind, typename DtX::ConstMember_t off) {
    if (!bCondition) return;
    PdInstallableOptions const* const pOptions = params.m_pInstallableOptions;
    PdCheckCurrentMedia<DtX>(
        core, params, off,
        [kind, pOptions](PdMediaData const& media) {
            return PdIsMediaDataAllowed(media, kind, pOptions);
        },
        MediaDataForCurrentTrayChanged(params.m_stack, core));
}

// The same repair for one value of a media row, the row's setting giving way.
inline void ResolveMediaRow(PdCoreData& core, PdConstrainedSetExParams& params,
                            PdMediaRow const& row) {
    PdInstallableOptions const* const pOptions = params.m_pInstallableOptions;
    PdCheckCurrentMediaGivingWay(
        core, params, [&] { return row.giveWay->isTouchable(core, params); },
        [&] { row.giveWay->set(core, params); },
        [&row, pOptions](PdMediaData const& media) {
            return PdIsMediaDataAllowed(media, row.kind, pOptions);
        },
        MediaDataForCurrentTrayChanged(params.m_stack, core));
}

// The punch's media repairs, one per hole pattern, turning the punch off where needed.
void ResolvePunchMediaConstraints(PdCoreData& core, PdConstrainedSetExParams& params);

// While perfect binding uses cover tray `tray` (0 "Tray1" ... 4 "Tray5", 5 the bypass tray) and
// its media are forbidden for the cover: the cover crease goes off, else the cover moves to
// `alternative`, else the tray's media settings are reset where they may change.
void ResolvePerfectBindTrayMedia(PdCoreData& core, PdConstrainedSetExParams& params,
                                 PdPerfectBindTray_e tray, PdPerfectBindTray_e alternative);

// ResolvePerfectBindTrayMedia for "Tray1" to "Tray5" in turn, each with its alternative.
void ResolvePerfectBindTraysMedia(PdCoreData& core, PdConstrainedSetExParams& params);
