#pragma once
// What corvalith-print shows with --summary: the panel's summary and, where a terminal has no
// print dialog to show it, whether the job prints on both sides.

#include "core/features/localization.h"
#include "core/model/core_data.h"
#include "pde/pde_plugin.h"

// The panel's summary with the record's 2-Sided line after its first three lines (paper,
// orientation and tray), in the language.
PdeSummary PdeJobSummary(PdeSummary const& panelSummary, PdCoreData const& record,
                         PdLanguage_e language);
