// When the General panel's user area is built again: on a size change of the panel that changes
// the room of the rows, when the rules hide every setting of the user's list or show one of
// them again, and when an accessory is installed or removed. A rebuild asked for while the
// application dispatches an update runs once the dispatch is over, so that it never destroys a
// control whose handler is still running.

#include <wx/scopeguard.h>

#include "app/printer_driver_app.h"
#include "wxUI/panels/general/generic_panel.h"

void GenericPanel::OnSize(wxSizeEvent&) {
    if (m_bRebuilding) return;
    // The rows are fitted into the general group as the new size makes it, also when the
    // rebuild waits for the dispatch: nothing else lays the page out meanwhile.
    Layout();
    // Laying the window out sends the same size again and again: the rows stay as they are.
    if (m_fittedRoom == GetCustomControlsRoom()) return;
    PrinterDriverApp* const app = GetApp();
    if (app != nullptr && app->IsDispatchingUpdate()) {
        RequestCustomControlsRebuild();
        return;
    }
    RebuildCustomControls();
}

void GenericPanel::OnCustomFeaturesUpdate(PdUpdateFlags flags) {
    bool const anyShown = flags.IsSet(kCoreDataShown);
    if (m_bCustomFeaturesHidden) {
        if (anyShown) RequestCustomControlsRebuild();
        return;
    }
    if (flags.IsEqual(kCoreDataValueChanged) || anyShown || flags.IsSet(kCoreDataOptionsShown))
        return;
    RequestCustomControlsRebuild();
}

void GenericPanel::OnAccessoriesUpdate(PdUpdateFlags flags) {
    if (flags.IsSet(kCoreDataValueChanged)) RequestCustomControlsRebuild();
}

void GenericPanel::RequestCustomControlsRebuild() {
    if (m_bRebuildPending) return;
    m_bRebuildPending = true;
    CallAfter([this] {
        m_bRebuildPending = false;
        RebuildCustomControls();
    });
}

void GenericPanel::RebuildCustomControls() {
    if (m_bRebuilding) return;
    m_bRebuilding = true;
    wxON_BLOCK_EXIT_SET(m_bRebuilding, false);
    BuildCustomControls(m_customFeatures, false, nullptr);
}
