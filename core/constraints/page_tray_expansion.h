#pragma once
// The per-page settings of a job as the printer gets them: filtered by what the record allows,
// sorted, every inserted tab sheet an entry of its own with its tray and tab position.

#include "core/model/tray_lists.h"

// Mode 0 keeps every entry, mode 1 joins equal neighbours. `plugin`: the settings application
// serves a plug-in call (tab sheets then keep the pages of their entry).
void PdExpandPageTrayRanges(PdCoreData const& record, PdTrayRanges_t& list, int mode, bool plugin);
