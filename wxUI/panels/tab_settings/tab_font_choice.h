#pragma once
// The tab font choices: the printer's tab fonts by label, the PostScript name stored; a stored
// name the list lacks becomes the language's default font, written as a repair.

#include "wxUI/binding/panel_table.h"

class PdCcChoice;

// Fills an empty choice with the printer's tab fonts (label shown, PostScript name as keyword)
// and measures it; a filled one is left as it is.
void PdFillTabFontChoice(PdCcChoice& choice);

// Binds "<KEY>_CH_<NAME>" on the tab settings panel itself, its updates going to the panel's
// OnFontNameCoreDataUpdate; nothing on another parent.
PanelControlData PdBindTabFontChoice(Base4Panels& panel, PdPanelRow const& row,
                                     wxWindow* otherParent);
