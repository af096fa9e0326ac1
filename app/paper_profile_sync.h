#pragma once
// The application's own listeners that keep the settings which use a tray's paper profile in
// step with the profile index of that tray: the six paper-profile groups follow the tray their
// selector names, and the per-page tray entries follow their tray. Changes are made in set
// mode 2, so they belong to the whole history and are never undone on their own. Each acts only
// on a real value change (bit 1 without 4096 or 8192).

#include "app/printer_driver_app.h"

void SyncMainPaperProfile(PdUpdateFlags flags, PrinterDriverApp* app);
void SyncFrontCoverPaperProfile(PdUpdateFlags flags, PrinterDriverApp* app);
void SyncBackCoverPaperProfile(PdUpdateFlags flags, PrinterDriverApp* app);
void SyncPIFrontCoverPaperProfile(PdUpdateFlags flags, PrinterDriverApp* app);
void SyncPIBackCoverPaperProfile(PdUpdateFlags flags, PrinterDriverApp* app);
void SyncPerfectBindPaperProfile(PdUpdateFlags flags, PrinterDriverApp* app);
void SyncPageSpecificTraysTray1(PdUpdateFlags flags, PrinterDriverApp* app);
void SyncPageSpecificTraysTray2(PdUpdateFlags flags, PrinterDriverApp* app);
void SyncPageSpecificTraysTray3(PdUpdateFlags flags, PrinterDriverApp* app);
void SyncPageSpecificTraysTray4(PdUpdateFlags flags, PrinterDriverApp* app);
void SyncPageSpecificTraysTray5(PdUpdateFlags flags, PrinterDriverApp* app);
void SyncPageSpecificTraysMBT(PdUpdateFlags flags, PrinterDriverApp* app);
void SyncPageSpecificTraysPITray1(PdUpdateFlags flags, PrinterDriverApp* app);
void SyncPageSpecificTraysPITray2(PdUpdateFlags flags, PrinterDriverApp* app);

// The profile that tray n (1 to 8: Tray1 to Tray5, MBT, PITray1, PITray2) of the record uses;
// null for index 0, an unknown index or another n.
PdPaperProfileData const* PdGetTrayPaperProfile(PrinterDriverApp& app, unsigned n);

// Sets a paper-profile group (the index setting first) from the profile, or empties it.
void PdApplyPaperProfileGroup(PrinterDriverApp& app, PdCoreDataMember const& indexMember,
                              unsigned short index, PdPaperProfileData const* profile,
                              PdSetMode_e mode);
