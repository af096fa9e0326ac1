#pragma once
// The application's own listeners that keep the settings which use a tray's paper profile in
// step with the profile index of that tray: the six paper-profile groups follow the tray their
// selector names, and the per-page tray entries follow their tray. Changes are made in set
// mode 2, so they belong to the whole history and are never undone on their own. Each acts only
// on a real value change (bit 1 without 4096 or 8192).

#include "app/printer_driver_app.h"
#include "core/model/feature_of.h"
#include "core/model/paper_conversions.h"
#include "core/uistate/paper_profile_checks.h"

// Sets a paper-profile group (the index setting first) from the profile, or empties it.
void PdApplyPaperProfileGroup(PrinterDriverApp& app, PdCoreDataMember const& indexMember,
                              unsigned short index, PdPaperProfileData const* profile,
                              PdSetMode_e mode);

// Whether a notification is a real value change of the application's record.
bool PdIsPaperProfileSyncWanted(PdUpdateFlags flags, PrinterDriverApp const* app);

// The group of Index follows the profile of the tray that Selector names.
template <typename Selector, typename Index>
void PdSyncGroupPaperProfile(PdUpdateFlags flags, PrinterDriverApp* app) {
    if (!PdIsPaperProfileSyncWanted(flags, app)) return;
    PdCoreData& core = app->GetCoreData();
    PdPaperProfileData const* profile = nullptr;
    if (!GetTrayPaperProfile(core, app->GetPaperProfiles(),
                             PdConvertTray(core.Member<Selector>().Enum()), &profile))
        return;
    if (profile != nullptr && profile->m_nHidden != 0) return;
    if (profile != nullptr && !IsPaperProfileSizeAllowed(PdGetFeature<Index>(), profile)) return;
    unsigned short const index = profile != nullptr ? profile->m_nIndex : 0;
    if (index == core.Member<Index>().Val()) return;
    PdApplyPaperProfileGroup(*app, PdGetCoreDataMember<Index>(), index, profile,
                             PdSetMode_e::Everywhere);
}

// The per-page entries on `tray` follow its profile.
void PdSyncPageSpecificTrays(PdUpdateFlags flags, PrinterDriverApp* app, PdUniversalTray_e tray);

using PdPaperProfileSync_t = void (*)(PdUpdateFlags, PrinterDriverApp*);
inline constexpr PdPaperProfileSync_t SyncMainPaperProfile =
    PdSyncGroupPaperProfile<DtInputSlot, DtMainPaperProfileIndex>;
inline constexpr PdPaperProfileSync_t SyncFrontCoverPaperProfile =
    PdSyncGroupPaperProfile<DtFrontCoverTray, DtFrontCoverPaperProfileIndex>;
inline constexpr PdPaperProfileSync_t SyncBackCoverPaperProfile =
    PdSyncGroupPaperProfile<DtBackCoverTray, DtBackCoverPaperProfileIndex>;
inline constexpr PdPaperProfileSync_t SyncPIFrontCoverPaperProfile =
    PdSyncGroupPaperProfile<DtPIFrontCoverTray, DtPIFrontCoverPaperProfileIndex>;
inline constexpr PdPaperProfileSync_t SyncPIBackCoverPaperProfile =
    PdSyncGroupPaperProfile<DtPIBackCoverTray, DtPIBackCoverPaperProfileIndex>;
inline constexpr PdPaperProfileSync_t SyncPerfectBindPaperProfile =
    PdSyncGroupPaperProfile<DtPerfectBindTray, DtPerfectBindPaperProfileIndex>;
