#pragma once
// A copy a test binds onto a parent of its own has no sizer to size it: without its best size
// GTK allocates its label less than it needs, which the harness counts as a fault.

#include "wxUI/binding/panel_control_data.h"

// The data, its control, label and extra windows given at least their best size.
PanelControlData PdSizedCopy(PanelControlData data);
