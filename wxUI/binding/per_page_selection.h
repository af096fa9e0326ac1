#pragma once
// A page of page-specific entries whose list selection the other such page takes over when it is
// shown: the trays' list and the tabs' list follow each other without knowing each other.

#include "core/model/tray_lists.h"
#include "wxUI/binding/panel_base.h"
#include "wxUI/binding/panel_host.h"

class PdPerPageSelection {
public:
    // Copies of the selected rows' entries; whether the user changed the selection since the
    // last call, which the call clears.
    virtual bool GetSelectedEntries(PdTrayRanges_t& entries) = 0;

protected:
    ~PdPerPageSelection() = default;
};

// The selection of the host's panel of that class; null without host, panel or selection.
inline PdPerPageSelection* PdFindPerPageSelection(PdPanelHost* host, wxString const& className) {
    PdPanelEntry* const entry = host != nullptr ? host->FindPanelEntry(className) : nullptr;
    return entry != nullptr ? dynamic_cast<PdPerPageSelection*>(entry->panel.get()) : nullptr;
}
