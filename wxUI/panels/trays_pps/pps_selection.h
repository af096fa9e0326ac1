#pragma once
// The selection the two per-page panels hand each other: copies of the selected entries and
// whether the panel's user changed its selection since the last call (cleared by the call).

#include "core/model/tray_lists.h"

class PdPpsSelectionSource {
public:
    virtual ~PdPpsSelectionSource() = default;
    // Appends copies of the selected entries in row order.
    virtual bool GetSelectedEntries(PdTrayRanges_t& entries) = 0;
};
