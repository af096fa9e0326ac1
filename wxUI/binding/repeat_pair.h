#pragma once
// The repeat of page-specific entries as a page shows it: the repeat mode's two radio buttons and
// the spin of the page the repeat runs to, whose constraint icon follows the mode.

#include "wxUI/binding/panel_base.h"

class PrinterDriverApp;

// Binds the page's "<KEY>_RB_<MODE>_<OPTION>" buttons (options 0 and 1, not wrapping their text
// unless `wrapping`) to `mode` and its "<KEY>_SPIN_<TOPAGE>" to `toPage` as a plain page count,
// with a constraint icon for the mode on the spin's right; the names are the settings' in upper
// case. A window the page lacks is left out.
void PdBindRepeatPair(Base4Panels& panel, PrinterDriverApp& app, PdCoreDataMember const& mode,
                      PdCoreDataMember const& toPage, bool wrapping);
