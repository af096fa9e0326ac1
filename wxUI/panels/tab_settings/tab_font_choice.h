#pragma once
// The tab font choices: the printer's tab fonts by label, the PostScript name stored; a stored
// name the list lacks becomes the language's default font, written as a repair.

#include "wxUI/binding/panel_table.h"

// Binds "<KEY>_CH_<NAME>" on the tab settings panel itself, its updates going to the panel's
// OnFontNameCoreDataUpdate; nothing on another parent.
PanelControlData PdBindTabFontChoice(Base4Panels& panel, PdPanelRow const& row,
                                     wxWindow* otherParent);
