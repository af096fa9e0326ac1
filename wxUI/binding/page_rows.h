#pragma once
// The binders of the paper and orientation rows and the binding default that the General and
// Layout pages share.

#include "wxUI/binding/panel_table.h"

class PrinterDriverApp;

// The paper of the dialog as text: the page's "<KEY>_ST_PAGESIZE" (or a new text on the other
// parent), following the page size through its own listener and shown and hidden with it.
PanelControlData PdBindPageSizeText(Base4Panels& panel, PdPanelRow const& row,
                                    wxWindow* otherParent);
// The orientation as text; as radio buttons in plug-in mode, as wide as a choice on another parent.
PanelControlData PdBindOrientation(Base4Panels& panel, PdPanelRow const& row,
                                   wxWindow* otherParent);
// Sets the binding edge that the record's paper, orientation and layout call for, within the
// current undo step; nothing when no edge applies or the record has it already.
void PdApplyBindingDefault(PrinterDriverApp& app);
