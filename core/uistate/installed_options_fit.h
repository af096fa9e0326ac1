#pragma once
// A kept record taken over as a settings window takes it: repaired, fitted to the installed
// options, then every setting the window could offer set once more so that what depends on it
// follows. The settings window's merge and a plain corvalith-print job both go through it, so
// that one stored state gives one job.

#include <vector>

#include "core/constraints/printer_data.h"
#include "core/model/core_data.h"
#include "core/model/core_data_members.h"
#include "core/model/installable_options.h"
#include "core/uistate/ui_state.h"
#include "core/uistate/ui_state_params.h"
#include "util/shared_pointer.h"

// The record before and after the fit, and the user's choices that it changed, in record order.
struct PdInstalledOptionsFit {
    PdCoreData before;
    PdCoreData after;
    std::vector<PdCoreDataMember const*> changed;
};

// Fits `record`; `uiState` is computed anew for it with `params` (may be null). A setting counts
// as a changed choice when the fit to the options changed it and it held a value other than the
// default before, and when both its values are ones a user can pick: the markers of a missing
// tray's media are the fit's own.
PdInstalledOptionsFit PdFitToInstalledOptions(PdCoreData& record,
                                              PdInstallableOptions const& options,
                                              PdUiState& uiState, PdUiStateParams const* params,
                                              TvSharedPointer<BruFoPrinterData> printer);
