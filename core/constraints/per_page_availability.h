#pragma once
// Whether whole groups of settings apply at all: per-page settings, tab sheets, the print
// position.

#include <vector>

#include "core/constraints/size_catalogue.h"
#include "core/model/final_page_size.h"

class PdTrayData;

// In booklet layout only a blank sheet before the first page takes effect.
bool PdAllowOnlyInsertBlankBefore1stPage(PdCoreData const& core);
// Not with the 2-up and 4-up layouts or adhesive binding; only with sorted output.
bool PdArePerPageSettingsGenerallyAllowed(PdCoreData const& core);
// Any layout or N-up switches tab sheets off.
bool PdAreTabsDisabled(PdCoreData const& core);
bool PdAreTabsGenerallyAllowed(PdCoreData const& core);
// An entry of the per-page tray list that does not count: a tab sheet while tabs may not be used,
// any sheet but a blank one before the first page while only such a sheet may be inserted.
bool PdIsPerPageEntrySkipped(PdTrayData const& entry, bool tabsAllowed, bool onlyBlankBefore);
// The paper is larger than the page (always in plug-in mode).
bool PdIsPrintPositionAllowed(DtPageSize const& pageSize, DtCustomPageSizeWidth const& customWidth,
                              DtCustomPageSizeHeight const& customHeight,
                              PdFinalPageSize const& finalSize, bool pluginMode);

// The sizes the tray (Tray1 ... Tray5, MBT, PITray1, PITray2) cannot take, replacing what `out`
// held; for any other tray `out` is left as it is.
void PdGetUnavailableTargetPaperSizesForTray(PdUniversalTray_e tray,
                                             std::vector<PdPaperSizeConstraint>& out,
                                             PdInstallableOptions const* options);
