#pragma once
// What the installed accessories leave possible: stapling and punching at all, the per-page
// staple, punch and tray values to withdraw, a free post-inserter tray, and the normal tray that
// can feed a perfect-binding job.

#include <list>

#include "core/model/installable_options.h"
#include "core/model/paper_conversions.h"

// Whether any staple (any punch) can be made; true when the options are not known.
bool PdIsStapleAllowed(PdInstallableOptions const* options);
bool PdIsPunchAllowed(PdInstallableOptions const* options);

// Append the per-page values the options forbid; the staples also those the record's binding
// side rules out. Nothing is removed from `out`, so a value may come twice.
void PdGetInstallableOptionsConstrainedStaple(PdInstallableOptions const& options,
                                              PdCoreData const& core,
                                              std::list<PdPPSStaple_e>& out);
void PdGetInstallableOptionsConstrainedPunch(PdInstallableOptions const& options,
                                             std::list<PdPPSPunch_e>& out);
void PdGetInstallableOptionsConstrainedInputSlots(PdInstallableOptions const& options,
                                                  std::list<PdUniversalTray_e>& out);

// The job trays (Tray1 ... Tray5, MBT, in that order) the options leave usable; all of them when
// the options are not known. `slots` is cleared first.
void PdGetAvailableInputSlots(std::list<PdInputSlot_e>& slots, PdInstallableOptions const* options);

// The first post-inserter tray (7 or 8) that some setting can still use; 10 when neither. The
// unusable ones are appended to `unavailable` when it is given.
PdUniversalTray_e PdGetFirstAvailablePostInserter(PdInstallableOptions const& options,
                                                  std::list<PdUniversalTray_e>* unavailable);

// The normal tray (Tray1 ... Tray5, MBT) for a perfect-binding job: `requested` when it
// qualifies, else the first that does; 9 as `requested` takes the first. Without any: PBTray (8)
// in blank mode, else 9.
PdPerfectBindTray_e PdGetBestNormalPerfectBindTray(PdCoreData const& core,
                                                   PdInstallableOptions const* options,
                                                   PdPerfectBindTray_e requested, bool crease);
