#pragma once
// What the colour management panel does with a user's change of one of its settings: where it
// keeps the user's value (the printer's record marked, the panel's copy given the value and
// marked) and which changes re-apply the printer's record.

#include "core/model/color_management_record.h"
#include "wxUI/panels/color_management/color_management_panel.h"

class PrinterDriverApp;

// How the panel keeps a change of the feature's setting; kNone for a feature it does not show.
ColorManagementPanel::Kept PdColorChangeKept(unsigned long featureId);

// Keeps the user's change of the feature's setting: a field the printer supplied (or, for the
// use of the configuration's settings, the selected configuration's entry whatever it holds) is
// marked as the user's in the printer's record, and `own` holds the settings' value, marked.
// By mode in Color Configuration mode without a selected configuration, nothing; an entry the
// records lack is made empty.
void PdKeepColorChange(unsigned long featureId, PrinterDriverApp& app,
                       PdColorManagementRecord& own);

// Whether a change of the feature's setting re-applies the printer's record.
bool PdReappliesColorRecord(unsigned long featureId);

// Re-applies the printer's record after the user changed the lead setting of the feature (mode,
// configuration, either conversion, the use of the configuration's settings), the user's values
// of `own` kept, into the current undo step; false for any other feature.
bool PdReapplyColorRecord(unsigned long featureId, PrinterDriverApp& app,
                          PdColorManagementRecord& own);
